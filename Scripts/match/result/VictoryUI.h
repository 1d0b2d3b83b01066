#pragma once

#include "Engine/scene/Tween.h"
#include "Scripts/foundation/types/CurrencyType.h"

namespace Kestrane {

class Button;
class IComebackPack;
class IMatchPrizes;
class IChestTrack;
class IMoney;
class ITutorialLevel;
class ParticleSystem;
class RatingHelper;
class ResourceUIAnimator;
class RewardButton;
class RewardDisplay;
class SumAnimatorHelper;
class Text;
class UIManager;

/// The result of a match, won or lost. Nothing is granted before `Continue`; a rewarded video multiplies it all.
class VictoryUI : public Component {
public:
    static constexpr const char* MatchFinishSource = "match_finish";
    static constexpr const char* MatchFinishHeadshotSource = "match_finish_headshot";

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Show(bool victory);
    /// Grants the rewards and leaves; once for each `Show`.
    void Continue();
    void Reward();

private:
    /// What one currency earned, and where that is shown.
    struct Earnings {
        CurrencyType currency;
        bool multipliable = true;
        Ref<RewardDisplay> resultRow, headshotRow;
        Ref<SumAnimatorHelper> counter;
        int level = 0, collectible = 0, headshot = 0;

        int Sum() const { return level + collectible + headshot; }
    };

    void OnCreate() override;
    bool IsTutorialLevel() const;
    void CountEarnings(bool victory);
    void ShowDefeatOffer(bool wanted);
    void PlayShowAnimation();
    void OnRewardShown(bool watched);
    void PlayMultiplierAnimation();
    int GetMultiplied(int baseAmount, bool isMultipliable) const;
    /// Flies from the row, or without one adds quietly.
    void TopUpToFirstChest();
    void Grant(const Earnings& earnings, int base, const std::string& source, const RewardDisplay* row);
    void GrantTrophies(int amount, const std::string& source, Vec2 from);
    void SendEarnRows(int base, int total, const std::string& source, CurrencyType currency) const;
    Routine Leave();

    Earnings _money{CurrencyType::Money}, _trophies{CurrencyType::Trophy};
    Ref<Text> _resultTitle, _resultSubTitle, _headshotSubTitle;
    std::string _winText = "Victory!", _loseText = "Defeat!", _winTitle = "Win", _loseTitle = "Lose";
    Ref<SceneObject> _winLook, _loseLook, _headshotRewardHolder, _categoryDivider, _x2Icon;
    Ref<SceneObject> _defeatOfferHolder;  ///< Shown after a lost match when there is an offer.
    Ref<IComebackPack> _comebackPack;
    Ref<ResourceUIAnimator> _resourceUIAnimator;
    Ref<Button> _continueButton;
    Ref<RewardButton> _rewardButton;
    Ref<ParticleSystem> _x2Particle;
    int _maxHeadshotsPerRound = 3, _trophyForHeadshot = 5;
    float _multiplier = 1;
    float _delay = 1, _iconDuration = 2, _sumMultiplyDelay = 2;  ///< Seconds.
    Curve _iconCurve;

    Ref<ITutorialLevel> _tutorialManager;
    Ref<UIManager> _uiManager;
    Ref<RatingHelper> _ratingHelper;
    Ref<IMatchPrizes> _moneyRewardProvider;
    Ref<IMoney> _wallet;
    Ref<IChestTrack> _chestTrack;
    Tween _showAnimationSequence, _multiplierSequence;
    bool _isMultiplied = false, _hasContinued = false;
};

}  // namespace Kestrane
