#pragma once

#include "Engine/scene/Tween.h"
#include "Scripts/foundation/text/FormattedText.h"
#include "Scripts/match/levels/ArenaConfig.h"

namespace Kestrane {

class Animator;
class AudioClipExtended;
class Image;
class ItemUpgradeSuggestionController;
class ParticleSystem;
class RectTransform;
class VictoryPathHint;

/// One arena in the carousel. Its animator shows it locked or selected, and its "Unlock" state raises the events of an unlock.
class LevelCard : public Component {
public:
    Event<> OnStart;

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;
    void Inject(Container& services) override;

    void SetData(const Arena& arena, int arenaIndex, int requiredTrophies);
    const Asset<ArenaData>& Data() const { return _arena; }
    int RequiredTrophies() const { return _requiredTrophies; }

    bool Locked() const { return _locked; }
    void SetLocked(bool locked);
    void SetSelected(bool selected);
    /// Where the upgrade suggestion sits while this card is selected.
    SceneObject& SuggestionParent() const { return _itemUpgradeSuggestionParent->Object(); }
    /// The filler takes the suggestion's place on a card that has none.
    void RefreshFillerForOldLayout();
    /// With the suggestion, the picture stands on the bottom of its frame, which it overhangs, and so rises to make room below.
    void RefreshLevelPreviewPivot();
    /// Names the arena whose matches count for the Victory Path on a lower arena's card; -1 shows nothing.
    void SetVictoryPathArena(int arenaIndex);
    /// Calls back with false when the show wants the screen to itself, and with true when it is over or cut short.
    void Unlock(std::function<void(bool)> hideUICallback);
    /// Hides the Play button and lets it pop in again.
    void HideStartButton();

private:
    bool SuggestionEnabled() const;
    void OnDisable() override;
    void SetUIVisibility(int visible);
    void PlayUnlockEffects();
    void PlayTitleTextAnimation();

    Ref<Text> _levelName, _areaText;
    Ref<Image> _picture;
    Ref<RectTransform> _itemUpgradeSuggestionParent;
    Ref<SceneObject> _fillerForOldLayout;
    Ref<VictoryPathHint> _victoryPathHint;
    FormattedText _lockedText;
    Asset<AudioClipExtended> _unlockSound;
    Ref<ParticleSystem> _particle;
    Ref<Animator> _animator;
    Ref<ItemUpgradeSuggestionController> _itemUpgradeSuggestionController;
    float _textDuration = 1;  ///< Seconds.
    Ease _charEase = Ease::OutBack;

    Asset<ArenaData> _arena;
    int _requiredTrophies = 0;
    int _arenaIndex = 0;
    std::function<void(bool)> _hideUICallback;
    bool _locked = false;
};

}  // namespace Kestrane
