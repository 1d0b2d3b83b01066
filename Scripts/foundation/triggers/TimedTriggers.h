// Triggers that fire only after something has stayed in them for a while.
#pragma once

#include "Engine/scene/Tween.h"
#include "Scripts/foundation/triggers/InteractionTrigger.h"

namespace Kestrane {

class IdleAnimator;
class Image;

/// A bar that fills.
class ProgressUI : public Component {
public:
    void Describe(Fields& fields) override;

    void SetProgress(float progress);
    void SetProgress(float progress, float duration, Ease fillEase);

private:
    Ref<Image> _fullBar;
    Tween _filling;
};

/// A trigger with a model that pops in, pops out and bounces. Hiding it leaves its volume on.
class AnimatedTrigger : public InteractionTrigger {
public:
    void Describe(Fields& fields) override;

    void Show() override { SetShown(true); }
    void Hide() override { SetShown(false); }
    void Bounce();
    void TurnIdle(bool on);

protected:
    explicit AnimatedTrigger(float punchPower) : _punchPower(punchPower) {}
    bool IsShown() const { return _isShown; }

private:
    void SetShown(bool shown);

    Ref<SceneObject> _mainModel, _bounceModel;
    float _showHideDuration = 0.25f;  ///< Seconds.
    Ease _showEase = Ease::OutBack, _hideEase = Ease::InBack;
    float _punchPower;
    float _punchDuration = 0.5f;  ///< Seconds.
    int _punchVibrato = 10;
    std::vector<Ref<IdleAnimator>> _idleAnimators;
    bool _isShown = true;
};

/// Fires once for the first collider that stays, and is ready again when any collider leaves.
class AdvancedTrigger : public AnimatedTrigger {
public:
    AdvancedTrigger() : AnimatedTrigger(0.1f) {}

    void Describe(Fields& fields) override;

private:
    void Entered(Collider& other) override;
    void Left(Collider& other) override;
    Routine FireAfterDelay();

    float _triggerDelay = 2;  ///< Seconds.
    bool _doBounceOnTriggered = false;
    RoutineHandle _waiting;
    Ref<Collider> _enteredCollider;
};

/// Fills a bar while a collider stays, and fires when it is full.
class DelayedTrigger : public AnimatedTrigger {
public:
    DelayedTrigger() : AnimatedTrigger(0.025f) {}

    void Describe(Fields& fields) override;
    void Show() override;

private:
    void Entered(Collider& other) override;
    void Left(Collider& other) override;
    Routine Fill(Ref<Collider> interactor);

    Ref<ProgressUI> _progressUI;
    float _triggerDuration = 1, _drainDuration = 0.25f;  ///< Seconds.
    Ease _fillEase = Ease::InCubic, _drainEase = Ease::OutCubic;
    RoutineHandle _filling;
    int _interactors = 0;
};

}  // namespace Kestrane
