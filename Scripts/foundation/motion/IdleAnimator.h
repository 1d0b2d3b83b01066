#pragma once

#include "Engine/scene/Tween.h"

namespace Kestrane {

/// A looping motion that says "I am here".
class IdleAnimator : public Component {
public:
    void Describe(Fields& fields) override { fields("isAutonomous", _isAutonomous)("model", _model); }

    virtual void Play() = 0;
    virtual void Stop() = 0;

protected:
    void OnFirstFrame() override {
        if (_isAutonomous) Play();
    }
    SceneObject& Model() const { return _model ? *_model : Object(); }

private:
    bool _isAutonomous = false;  ///< Starts by itself.
    Ref<SceneObject> _model;     ///< Its own object when not set.
};

/// Breathes between the model's own scale and `amplitude`.
class IdleScaleAnimator : public IdleAnimator {
public:
    void Describe(Fields& fields) override {
        IdleAnimator::Describe(fields);
        fields("amplitude", _amplitude)("frequency", _frequency)("ease", _ease);
    }

    void Play() override {
        if (!_idleTween.IsActive()) _idleTween = Tween::Scale(Model(), _amplitude, _frequency).SetEase(_ease).SetLoops(-1, LoopType::Yoyo);
    }
    void Stop() override { _idleTween.Complete(); }

private:
    Vec3 _amplitude{1.1f};
    float _frequency = 2;  ///< Seconds, of one swing.
    Ease _ease = Ease::InOutCubic;
    Tween _idleTween;
};

}  // namespace Kestrane
