#pragma once

#include "Engine/animation/VirtualCamera.h"
#include "Engine/scene/Scenes.h"

namespace Kestrane {

class Camera;

/// The view on its way from an earlier shot to the live camera.
struct CameraBlend {
    CameraShot from;
    Ref<VirtualCamera> to;
    CameraBlendSettings settings;
    float elapsed = 0;  ///< Scaled seconds.
};

/// Sits beside the screen's `Camera` and gives it the pose and lens of the foremost `VirtualCamera`, blending when that changes.
class CameraBrain : public Component, public Counted<CameraBrain> {
public:
    CameraBlendSettings defaultBlend;

    void Describe(Fields& fields) override { fields("defaultBlend", defaultBlend); }

    VirtualCamera* LiveCamera() const { return _live.Get(); }
    const std::optional<CameraBlend>& ActiveBlend() const { return _blend; }
    /// Clearing the blend cuts to the live camera. A blend towards any other camera is dropped on the next frame.
    void SetActiveBlend(std::optional<CameraBlend> blend) { _blend = std::move(blend); }

    /// Shakes the view by up to `strength` metres, as seen from 10 m through a 60 degree lens; it looks the same at any zoom.
    void AddImpulse(float strength, float duration, float frequency);

protected:
    void OnCreate() override;

private:
    struct Impulse {
        float strength, duration, frequency;
        float elapsed = 0;
    };

    void Direct();
    void SwitchTo(VirtualCamera& next);
    Vec3 AdvanceImpulses();

    Ref<Camera> _camera;
    Ref<VirtualCamera> _live;
    std::optional<CameraShot> _shown;  ///< Without the shake.
    std::optional<CameraBlend> _blend;
    std::vector<Impulse> _impulses;
};

/// Shakes the view when asked to.
class CameraImpulseSource : public Component {
public:
    void Describe(Fields& fields) override { fields("duration", _duration)("frequency", _frequency); }

    void DescribeActions(Actions& actions) override {
        actions("GenerateImpulse", [this](float strength) { GenerateImpulse(strength); });
    }

    void GenerateImpulse(float strength) const;

private:
    float _duration = 0.45f;  ///< Unscaled seconds.
    float _frequency = 11;    ///< Swings per second.
};

}  // namespace Kestrane
