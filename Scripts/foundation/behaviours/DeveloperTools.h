// Components that a developer drops into a scene to look around it.
#pragma once

#include <filesystem>

#include "Engine/scene/Component.h"

namespace Kestrane {

/// A flying camera: W A S D or the arrows move it, Shift is fast, the right mouse button looks, and keypad 8 and 5 change its speed.
class CameraFreeflight : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;
    void Update() override;
    void Look(Vec2 pixels);

    float _speedNormal = 10, _speedFast = 50;              ///< Metres a second.
    float _mouseSensitivityX = 5, _mouseSensitivityY = 5;  ///< Degrees for ten pixels.
    float _rotY = 0;                                       ///< Degrees above the horizon.
    Vec2 _pointer{0};
};

/// A walker for the `CharacterController` beside it: W A S D walk, Shift runs, Space jumps.
class CharacterMovement : public Component {
public:
    void Describe(Fields& fields) override { fields("speed", _speed)("gravity", _gravity); }

private:
    void Update() override;
    Vec3 WalkingDirection(bool grounded) const;

    float _speed = 7;     ///< Metres a second, walking and jumping.
    float _gravity = 15;  ///< Metres a second squared, and the fastest fall.
    Vec3 _moveDirection{0};
};

/// Where pictures rendered for the shop's icons belong.
class ScreenshotHandler : public Component {
public:
    void Describe(Fields& fields) override { fields("_savePath", _savePath); }

    std::string SavePath() const;  ///< Without a leading "Assets/".
    std::filesystem::path GetFilePath(std::string_view name) const;

private:
    std::string _savePath = "Art/Textures/Sprites/Shop/Skins";
};

}  // namespace Kestrane
