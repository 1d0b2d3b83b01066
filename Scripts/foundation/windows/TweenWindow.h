#pragma once

#include "Engine/scene/Tween.h"
#include "Scripts/foundation/types/GameState.h"

namespace Kestrane {

class CanvasGroup;
class ITutorialLevel;

KESTRANE_ENUM(StateOnStart, None, Show, Hide);

/// Base of screens, pop-ups and banners: fades in while shrinking to its size, hides in reverse and then deactivates its object. It
/// takes no touches while it hides. A window that hides itself on start is authored active.
class TweenWindow : public Component {
public:
    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;  ///< "Show", "Hide" and "Toggle".
    void Inject(Container& services) override;

    /// Changes at the call; the object follows at the start of a show and at the end of a hide.
    bool IsActive() const { return _isActive; }

    void SetActive(bool value, bool immediately = false) { SetActive(value, _delay, immediately); }
    /// `delay` is in unscaled seconds.
    virtual void SetActive(bool value, float delay, bool immediately);
    /// Follows the match: shows in the states of its mask. A window without a mask ignores this.
    void SetActive(GameState state);
    void Toggle() { SetActive(!_isActive); }

protected:
    void OnCreate() override;
    virtual void TurnInstant(bool on);
    virtual void TurnAnimated(bool on, float delay);
    virtual void OnShow() {}  ///< Before the window turns.
    virtual void OnHide() {}

    CanvasGroup& Group();

private:
    Vec3 HiddenScale() const { return {_scale, 1}; }
    void Appear();

    Vec2 _scale{1.15f};      ///< While hidden.
    float _duration = 0.5f;  ///< Unscaled seconds.
    float _delay = 0;        ///< Unscaled seconds.
    Ease _easeIn = Ease::OutQuad;
    Ease _easeOut = Ease::OutQuad;
    bool _activeInTutorial = true;
    GameState _state = GameState::None;
    StateOnStart _stateOnStart = StateOnStart::None;
    Ref<CanvasGroup> _canvasGroup;  ///< Faded, and its object scaled. When not set, the one on this object.

    Ref<ITutorialLevel> _tutorialManager;
    Tween _sequence;
    bool _isActive = false;
};

}  // namespace Kestrane
