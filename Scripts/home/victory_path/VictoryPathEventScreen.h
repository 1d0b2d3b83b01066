#pragma once

#include "Engine/scene/Routine.h"
#include "Engine/scene/Tween.h"
#include "Scripts/foundation/audio/AudioClipExtended.h"

namespace Kestrane {

class Animator;
class BasicUI;
class Button;
class CanvasGroup;
class CurrenciesManager;
class ITopUp;
class IVictoryPathRewards;
class RectTransform;
class ScrollView;
class Text;
class VictoryPathConfig;
class VictoryPathHeartsRow;
class VictoryPathLayout;
class VictoryPathManager;

/// The map of a run: the figure on the island of its step, jumping on to the step it has reached since the map was last shown and opening
/// the chests on the way, the time left, the hearts, the extra-heart video and, out of hearts, the three ways on. Going back to the
/// checkpoint drops the figure into the sea, and it swims there round the islands. All waits run in real time.
class VictoryPathEventScreen : public Component {
public:
    static constexpr const char* ExtraHeartPlacement = "victoryPathExtraHeart";
    static constexpr const char* TopUpPlacement = "victory_path_revive";
    static constexpr float IntroScrollHoldSeconds = 0.6f, IntroScrollSeconds = 2;
    static constexpr float WalkStartDelaySeconds = 0.5f, ChestOpenDelaySeconds = 1.2f, JumpPauseSeconds = 0.1f;
    static constexpr float SwimStartDelaySeconds = 0.3f, CameraSettleDistance = 0.0005f;
    static constexpr const char* TimerFormat = "Ends in:<space=0.4em><color=#E0FAFF>{0}";
    static constexpr const char* GemContinueFormat = "CONTINUE\n<size=50><sprite name=gem>{0}";

    Event<> Closed;
    Event<> InfoClicked;

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;
    void Inject(Container& services) override;

    /// Before the first frame: the map starts at its top and glides down to the figure.
    void PlayIntroScroll() { _introScroll = true; }

    void Close();
    void OnInfo() { InfoClicked(); }
    void OnExtraHeart();
    void OnReviveWithRv();
    void OnReviveWithGems();
    void OnBackToCheckpoint();
    void OnScrollDragStarted();

    bool IsChoiceOpen() const;

private:
    enum class Shown { Unset, Shown, Hidden };

    void OnFirstFrame() override;
    void OnDestroy() override;
    void ReadJumpEvents();
    void Refresh();
    void RefreshLabels();
    void RefreshChoice();
    void RefreshExtraHeart();
    void RefreshProgress(int step, bool animate);
    void FaceAlongTrack(int step);
    void Face(bool right);
    bool FacesRight() const;
    void SetFlailing(bool flailing);

    Vec2 PointInContent(Vec2 layoutPoint) const;
    float CameraTarget(Vec2 layoutPoint) const;
    void MoveCamera(Vec2 layoutPoint, bool animate);
    Routine FollowCamera();
    Routine TickEverySecond();

    Routine PlayCatchUp(int from);
    Routine Jump(int step);
    Routine OpenChest(int checkpoint);
    Routine FallAndReappear(int fallenFrom);
    Routine Swim(int fallenFrom, int goalStep);
    Routine Blink();

    Vec2 CharacterPosition() const;
    void PlaceCharacter(Vec2 position);
    Vec2 RootOffset(const char* state, float seconds) const;
    void DrawInFrontOf(int step);
    void DrawAboveAll();
    void PlayFrozen(const char* state, float seconds);

    Ref<Text> _timer, _heartsText, _continueRVHeartText, _continueGemsPriceText, _continueGemsHeartText;
    Ref<VictoryPathHeartsRow> _hearts;
    Ref<SceneObject> _closeButton;
    Ref<BasicUI> _gameOverOverlay;  ///< The out-of-hearts choice, which comes and goes by its own animation.
    Ref<ScrollView> _scroll;
    Ref<Button> _extraHeartRVButton, _resetToCheckpoint, _continueRV, _continueGems;
    Ref<Animator> _extraHeartRVAnimator, _characterAnimator;
    Ref<CanvasGroup> _extraHeartRVGroup;
    Ref<RectTransform> _character;
    float _cameraFollowSeconds = 0.25f;
    Asset<AudioClipExtended> _jumpSound, _landSound, _splashSound;

    Ref<VictoryPathManager> _manager;
    Ref<IVictoryPathRewards> _rewards;
    Ref<VictoryPathConfig> _config;
    Ref<ITopUp> _topUp;
    Ref<CurrenciesManager> _currencies;

    Ref<VictoryPathLayout> _layout;
    bool _walking = false, _falling = false, _flailing = false, _facingBeforeFlail = true, _introScroll = false;
    bool _choiceWasOpen = false, _overlayShown = false;
    Shown _extraHeartShown = Shown::Unset;
    Tween _scrollTween;
    RoutineHandle _cameraFollow;
    float _cameraTarget = 0;
    float _jumpLeaveTime = 0, _jumpApexTime = 0, _jumpLandTime = 0;  ///< Seconds into the jump.
};

}  // namespace Kestrane
