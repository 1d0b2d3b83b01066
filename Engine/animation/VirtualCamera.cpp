/*
 * Moves virtual cameras after their targets and picks the one to show from an application-wide
 * list of the enabled ones. The list holds raw pointers, so a camera must be disabled before it is
 * destroyed.
 */
#include "Engine/animation/VirtualCamera.h"

namespace Kestrane {
namespace {

struct EnabledCameras {
    std::vector<VirtualCamera*> newestFirst;
};

}  // namespace

CameraShot CameraShot::Mix(const CameraShot& from, const CameraShot& to, float t) {
    // Zoom is mixed by ratio: halfway from 60 to 15 degrees is 30, not 37.5. Both angles must be
    // above 0.
    return {Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t),
            from.fieldOfView * std::pow(to.fieldOfView / from.fieldOfView, t)};
}

void VirtualCamera::Describe(Fields& fields) {
    fields("follow", follow)("lookAt", lookAt)("followOffset", followOffset)("lookOffset", lookOffset)("followRotation", followRotation);
    fields("followDamping", followDamping)("fieldOfView", fieldOfView)("priority", priority)("blendIn", blendIn)("blendOut", blendOut);
}

VirtualCamera* VirtualCamera::Foremost() {
    const auto& cameras = AppOwned<EnabledCameras>().newestFirst;
    // Of equals, `max_element` returns the first, which here is the newest.
    return cameras.empty() ? nullptr : *std::ranges::max_element(cameras, {}, &VirtualCamera::priority);
}

void VirtualCamera::OnEnable() {
    auto& cameras = AppOwned<EnabledCameras>().newestFirst;
    cameras.insert(cameras.begin(), this);
    _arrived = false;
}

void VirtualCamera::OnDisable() { std::erase(AppOwned<EnabledCameras>().newestFirst, this); }

void VirtualCamera::Track(float seconds) {
    if (follow) {
        const Vec3 wanted = follow->Position() + (followRotation ? follow->TransformDirection(followOffset) : followOffset);
        const bool damped = std::exchange(_arrived, true) && followDamping > 0;
        // After `followDamping` seconds, 1 - exp(-3) or about 95% of the gap is closed, at any
        // frame rate.
        Object().SetPosition(damped ? Lerp(Object().Position(), wanted, 1 - std::exp(-3 * seconds / followDamping)) : wanted);
    }
    if (lookAt) Object().LookAt(lookAt->Position() + lookOffset);
}

}  // namespace Kestrane
