#pragma once

#include <array>

#include "Scripts/foundation/audio/AudioClipExtended.h"
#include "Scripts/foundation/text/TextAnimator.h"
#include "Scripts/foundation/windows/TweenWindow.h"
#include "Scripts/progression/gear/screens/GearDisplay.h"
#include "Scripts/progression/gear/screens/RarityColorDisplay.h"
#include "Scripts/progression/gear/screens/StatViews.h"

namespace Kestrane {

class Button;
class CanvasGroup;
class GearStatManager;
class ParticleSystem;
class UIEffect;

/// Shows what a merge has made: the old item dissolves into the new one, which then shows its rarity, title, name and gains; the
/// player may go on once it has all come in. Every time below is in seconds from the start of the presentation.
class MergeCompleteUI : public TweenWindow {
public:
    using Callback = std::function<void()>;

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;
    void Inject(Container& services) override;

    /// `callback` follows the continue button, once.
    void PlaySuccess(const GearData& oldItem, const GearItem& newItem, Callback callback);
    void Continue();
    /// The item's stat, then its level cap.
    std::array<StatHolderData, 2> GetGearUpData(const GearData& oldItem, const GearData& newItem) const;

private:
    void Dissolve(Tween& sequence, GearDisplay& display, float from, float to) const;
    void ShowStatRows(const GearData& oldItem, const GearData& newItem);

    Ref<Button> _continueButton;
    Ref<CanvasGroup> _continueGroup;                      ///< The continue button's text, faded in when it may be used.
    Ref<ParticleSystem> _glowParticles, _burstParticles;  ///< From the start; at the merge.
    Ref<SceneObject> _itemPivot;                          ///< Holds both items; it grows and turns into place.
    Ref<GearDisplay> _oldItem, _newItem;                  ///< On one spot, each with a `UIEffect` that dissolves it.
    RarityColorDisplay _rarityColorDisplay;               ///< In the old item's colours until the merge, then in the new one's.
    Ref<UIEffect> _rarityEffect;                          ///< Dissolves in behind the new item as its rarity is named.
    TextAnimator _rarityNameAnimator, _itemNameAnimator;
    Ref<CanvasGroup> _titleText;
    Ref<UIEffect> _titleEffect;  ///< Its band of light sweeps over the title once it is in.
    Asset<Sprite> _maxLevelIcon;
    std::vector<Ref<StatHolder>> _statHolders;  ///< For the stat and the level cap.
    std::vector<float> _rowRestingX;            ///< Where each row slides in to.
    Asset<AudioClipExtended> _chargeSound;      ///< As the item grows in, up to the merge.
    Asset<AudioClipExtended> _mergeSound;

    float _scaleDuration = 1.5f, _rotationAngle = 15;  ///< The pivot grows and turns in from that many degrees.
    float _dissolveDelay = 1, _dissolveDuration = 1;
    Ease _dissolveEase = Ease::InOutSine;
    float _rarityDisplayDelay = 2, _rarityDisplayDuration = 0.5f;
    float _titleTextFadeDelay = 2.5f, _titleTextFadeDuration = 0.5f;
    float _titleTextEffectDelay = 2.75f, _titleTextEffectDuration = 1;
    float _itemNameDelay = 3;
    float _statsHolderDelay = 4, _statsHolderInterval = 1, _statsHolderDuration = 0.5f;  ///< The first row, the next ones, a row's slide.
    Ease _statsHolderEase = Ease::OutBack;
    float _statsBonusDelay = 1;  ///< From a row's start to its count.
    float _continueButtonDelay = 5;

    Ref<GearStatManager> _stats;
    Tween _sequence;
    Callback _callback;
};

}  // namespace Kestrane
