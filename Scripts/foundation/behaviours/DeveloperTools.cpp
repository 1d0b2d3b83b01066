/*
 * Reads keys and pointer each update to fly a camera or walk a character, and builds the file path
 * for a rendered picture.
 */
#include "Scripts/foundation/behaviours/DeveloperTools.h"

#include "Engine/physics/CharacterController.h"
#include "Engine/physics/Rigidbody.h"
#include "Engine/platform/Files.h"
#include "Engine/platform/Input.h"

namespace Kestrane {
namespace {

float Held(Key key, Key other) { return Input::IsHeld(key) || Input::IsHeld(other) ? 1 : 0; }

}  // namespace

void CameraFreeflight::Describe(Fields& fields) {
    fields("speedNormal", _speedNormal)("speedFast", _speedFast)("mouseSensitivityX", _mouseSensitivityX)("mouseSensitivityY",
                                                                                                          _mouseSensitivityY);
}

void CameraFreeflight::OnFirstFrame() {
    // Keeps physics from turning the camera, which only `Look` should do.
    if (auto* body = GetComponent<Rigidbody>()) body->constraints |= RigidbodyConstraints::FreezeRotation;
}

void CameraFreeflight::Update() {
    if (Input::WasPressed(Key::Keypad8)) _speedNormal += 1;
    if (Input::WasPressed(Key::Keypad5)) _speedNormal = std::max(_speedNormal - 1, 0.0f);

    // The pointer is stored every frame, even without the button, so pressing it does not swing
    // the view by all the movement since the last look.
    const Vec2 moved = Input::PointerPosition() - std::exchange(_pointer, Input::PointerPosition());
    if (Input::IsHeld(Key::RightMouse)) Look(moved);

    const Vec3 way{Held(Key::D, Key::Right) - Held(Key::A, Key::Left), 0, Held(Key::W, Key::Up) - Held(Key::S, Key::Down)};
    const float speed = Input::IsHeld(Key::Shift) ? _speedFast : _speedNormal;
    Object().SetPosition(Object().Position() + Object().TransformDirection(way) * speed * Time::Delta());
}

void CameraFreeflight::Look(Vec2 pixels) {
    // With a sensitivity of 5, 20 pixels turn 10 degrees. The limit stops just short of vertical,
    // where the view would tip over.
    _rotY = Clamp(_rotY + pixels.y / 10 * _mouseSensitivityY, -89.5f, 89.5f);
    Object().SetLocalEuler({-_rotY, Object().LocalEuler().y + pixels.x / 10 * _mouseSensitivityX, 0});
}

// One direction at a time, W before S, A and D. In the air only W still steers.
Vec3 CharacterMovement::WalkingDirection(bool grounded) const {
    if (Input::IsHeld(Key::W)) return Axis::Forward;
    if (!grounded) return Vec3{0};
    return Input::IsHeld(Key::S) ? Axis::Back : Input::IsHeld(Key::A) ? Axis::Left : Input::IsHeld(Key::D) ? Axis::Right : Vec3{0};
}

void CharacterMovement::Update() {
    const Ref controller(GetComponent<CharacterController>());
    // The fall speed is capped at the number used for gravity: with 15, never faster than 15
    // metres a second.
    _moveDirection.y = std::max(_moveDirection.y - _gravity * Time::Delta(), -_gravity);
    controller->Move(_moveDirection * Time::Delta());

    // Read after the vertical move, so it reflects this frame's contact. A jump sets the upward
    // speed here and rises from the next update.
    const bool grounded = controller->IsGrounded();
    if (grounded && Input::WasPressed(Key::Space)) {
        _moveDirection.y = _speed;
    } else {
        const float speed = grounded && Input::IsHeld(Key::Shift) ? 2 * _speed : _speed;
        controller->Move(Object().TransformDirection(WalkingDirection(grounded)) * speed * Time::Delta());
    }
}

std::string ScreenshotHandler::SavePath() const {
    constexpr std::string_view Prefix = "Assets/";
    // "Assets/Art/Icons" becomes "Art/Icons"; a path without the prefix is kept whole.
    return _savePath.substr(_savePath.starts_with(Prefix) ? Prefix.size() : 0);
}

std::filesystem::path ScreenshotHandler::GetFilePath(std::string_view name) const {
    return Files::DataFolder() / SavePath() / (std::string(name) + ".png");
}

}  // namespace Kestrane
