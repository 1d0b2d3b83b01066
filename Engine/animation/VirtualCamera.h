#pragma once

#include "Engine/core/Ease.h"
#include "Engine/scene/Component.h"

namespace Kestrane {

/// Where a camera stands and how wide it sees.
struct CameraShot {
    Vec3 position{0};
    Quat rotation;
    float fieldOfView = 60;  ///< Vertical, in degrees.

    /// The zoom changes at an even pace to the eye.
    static CameraShot Mix(const CameraShot& from, const CameraShot& to, float t);
};

/// How the view passes from one virtual camera to another.
struct CameraBlendSettings {
    float duration = 0.5f;  ///< Scaled seconds; 0 is a cut.
    Ease ease = Ease::InOutSine;

    void Describe(Fields& fields) { fields("duration", duration)("ease", ease); }
};

/// A point of view that the `CameraBrain` may show. It moves its own object when it has something to follow or look at.
class VirtualCamera : public Component {
public:
    Ref<SceneObject> follow, lookAt;
    Vec3 followOffset{0};        ///< Metres, in the frame of the followed object when `followRotation`, else in the world's.
    Vec3 lookOffset{0};          ///< Metres, in the world's frame.
    bool followRotation = true;  ///< Whether `followOffset` turns with the followed object.
    float followDamping = 0;     ///< Scaled seconds to close most of the gap; 0 follows rigidly.
    float fieldOfView = 60;      ///< Vertical, in degrees.
    int priority = 0;            ///< The highest among the enabled cameras is shown; of equals, the one enabled last.
    std::optional<CameraBlendSettings> blendIn, blendOut;  ///< Replace the brain's default; the arriving camera's wins.

    void Describe(Fields& fields) override;

    /// The camera that should be shown, or null.
    static VirtualCamera* Foremost();
    /// Moves after its targets.
    void Track(float seconds);
    CameraShot Shot() const { return {Object().Position(), Object().Rotation(), fieldOfView}; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _arrived = false;  ///< Damping applies only once it has been at its target.
};

}  // namespace Kestrane
