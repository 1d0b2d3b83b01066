/*
 * Copies camera placement onto other objects each update, scrolls a water texture with time, and
 * picks a camera point to suit the screen's shape.
 */
#include "Scripts/foundation/behaviours/CameraBehaviours.h"

#include "Engine/platform/Screen.h"
#include "Engine/render/Camera.h"
#include "Engine/render/Renderer.h"

namespace Kestrane {

void ParallaxCamera::Describe(Fields& fields) { fields("_referenceCamera", _referenceCamera)("_parallax", _parallax); }

void ParallaxCamera::Update() {
    const SceneObject& reference = _referenceCamera->Object();
    // The share is taken from the world origin: at a parallax of 0.2, a reference at x = 10 puts
    // this object at x = 2.
    Object().SetPositionAndRotation(reference.Position() * _parallax, reference.Rotation());
    if (Camera* own = GetComponent<Camera>()) own->fieldOfView = _referenceCamera->fieldOfView;
}

void RotatorToCamera::Update() {
    if (!_onStartOnly) FaceCamera();
}

void RotatorToCamera::FaceCamera() {
    if (const Camera* camera = Camera::Main()) Object().SetRotation(camera->Object().Rotation());
}

void WaterScroller::Update() {
    if (Renderer* renderer = GetComponent<Renderer>()) renderer->properties.textureOffset = Vec2{0.1f, 1} * (Time::Now() * _scrollSpeed);
}

void AspectRatioManager::Init() {
    if (_states.empty()) return;
    // Both sides are height over width, so a 1080 by 1920 screen gives 1.78 and prefers a 9:16
    // state to a 3:4 one at 1.33. The first of equals wins.
    const auto mismatch = [](const AspectRatioState& state) { return std::abs(1 / Screen::Aspect() - state.Ratio()); };
    const SceneObject& point = *std::ranges::min_element(_states, {}, mismatch)->Point;
    _cameraHolder->SetPositionAndRotation(point.Position(), point.Rotation());
}

}  // namespace Kestrane
