#pragma once

#include <deque>

#include "Scripts/foundation/audio/AudioClipExtended.h"
#include "Scripts/foundation/text/TextAnimator.h"
#include "Scripts/foundation/types/LoadoutTypes.h"
#include "Scripts/foundation/windows/TweenWindow.h"
#include "Scripts/progression/chests/ChestConfig.h"
#include "Scripts/progression/gear/screens/GearDisplay.h"
#include "Scripts/progression/gear/screens/RarityColorDisplay.h"

namespace Kestrane {

class AmmoCrateShopConfig;
class ParticleSystem;
class ChestConfigProvider;
class RewardButton;
class SpecialAmmoController;
class TabsManager;

/// What one chest gave. All of it is already owned and saved.
struct ChestRewards {
    std::vector<GearItem> Gears;
    int Money = 0, Gems = 0;
    std::vector<SpecialAmmoType> AmmoDrops;  ///< One for each clip.
};

/// Opens a chest or an ammunition crate and presents its rewards card by card, until the player collects them. Only one is on screen
/// at a time: one asked for while another waits to be collected opens when that one is, except what the collect or bonus callback
/// itself opens (the next chest of a sequence, a bonus chest), which takes the window at once.
class GearChestUnlockUI : public TweenWindow {
public:
    using Callback = std::function<void()>;

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;
    void Inject(Container& services) override;

    /// `onCollect` follows the collect button. `onBonusRv` follows a watched video, in place of `onCollect`; without it, none is
    /// offered.
    void ShowUnlockSequence(const Asset<ChestConfig>& chest, ChestRewards rewards, Callback onCollect, Callback onBonusRv);
    /// With the chest of that kind.
    void ShowUnlockSequence(CurrencyType chestType, ChestRewards rewards, Callback onCollect, Callback onBonusRv);
    /// A crate holds only clips.
    void ShowUnlockSequence(const AmmoCrateShopConfig& crate, ChestRewards rewards, Callback onCollect, Callback onBonusRv);
    const std::string& BonusRvPlacement() const;
    /// A chest is on screen, or waits to be shown.
    bool IsBusy() const { return _busy || !_waiting.empty(); }

private:
    struct Opening {
        Asset<Sprite> shut, open;
        std::string title;
        bool crate = false;
        ChestRewards rewards;
        Callback onCollect, onBonusRv;
    };
    struct AmmoGroup {
        SpecialAmmoType type;
        int count;
    };

    void Enqueue(Opening opening);
    void Open(Opening opening);
    void Collect();
    /// The collected item flies to the gear tab; true when there was one.
    bool FlyGearCardToTab();
    /// Frees the window, runs `then`, and opens the next waiting chest when `then` opened none.
    void Release(Callback then);
    void RewardClick();
    void OnRewardShown(bool rewarded);
    void SkipAnimation();

    Routine Present(Opening opening);
    /// Clears the last card away; the chest gives a little start (unless this is the first thing out of it) and the next card
    /// follows a moment later.
    Routine PrepareNextCard(bool chestStarts);
    /// What a card shows: counts of money and gems come with less fuss than an item or clips.
    enum class Card { Money, Gems, Gear, Ammo };

    Routine PresentAmount(Card kind, Asset<Sprite> icon, std::string name, std::string_view format, int amount,
                          std::string description = {});
    /// Pops the card, lets it stay for a step, and types its description out once it has landed.
    Routine PresentCard(Card kind, SceneObject* card, std::string name, std::string description, Tween alongside = {});
    /// Shrinks the money or gem card away, and pauses before what follows.
    Routine RemoveAmountCard();
    void ShowRarity(std::optional<GearRarity> rarity);
    void HideCards();
    static std::vector<AmmoGroup> GroupByType(const std::vector<SpecialAmmoType>& drops);

    /// Brings a card out of the chest: it grows, fades in and travels from `_startPosition` to `_finalPosition`.
    void PopCard(SceneObject& card);

    Ref<Image> _chestImage, _amountIcon;
    RarityColorDisplay _gearRarityColorDisplay;       ///< Paints the amount card and the rarity's name.
    RarityColor _moneyColorData, _gemColorData;       ///< The colours that the amount card takes for money and for gems.
    Ref<SceneObject> _startPosition, _finalPosition;  ///< Where cards come from, and where they land.
    Ref<ParticleSystem> _impactParticles;             ///< As an item's card lands.
    Ref<GearDisplay> _gearDisplay;
    Ref<SceneObject> _amountCard, _rays, _skipButton, _collectButton, _rarityParent;
    Ref<Text> _amountText, _nameText, _descriptionText, _rarityText;
    TextAnimator _descriptionAnimator;  ///< Types each reward's description out once its card has landed.
    Ref<RewardButton> _bonusButton;
    Asset<Sprite> _moneyIcon, _gemIcon;
    Asset<AudioClipExtended> _chargeSound, _openSound, _cardSound;
    float _rewardStepTime = 2;  ///< Seconds that a landed card stays.
    float _skipSpeedMultiplier = 5;
    float _removeDuration = 0.5f;  ///< Seconds that the collected item takes to the gear tab.
    Ease _removeEase = Ease::InCubic;
    float _delayBeforeRewardPop = 0.2f;  ///< Seconds from the chest's start to the card.
    float _raysDelay = 0.5f;             ///< Seconds from a card's pop to its light.
    float _fadeInDuration = 0.1f;        ///< Seconds that a card takes to fade in as it comes out.
    float _moneyDisplayDuration = 0.5f;  ///< Seconds that a count of money, gems or clips takes to count up.

    Ref<SpecialAmmoController> _ammo;
    Ref<ChestConfigProvider> _chests;
    Ref<TabsManager> _tabs;
    std::optional<Vec2> _gearCardHome;  ///< Where the item card rests, noted before it first flies off.
    Tween _flyOut;
    std::vector<Tween> _pops;  ///< The current card's, which a skip hurries.
    Callback _onCollect, _onBonusRv;
    std::deque<Opening> _waiting;
    bool _busy = false;  ///< From an opening until its collect.
    bool _crate = false;
    bool _skipped = false;
};

}  // namespace Kestrane
