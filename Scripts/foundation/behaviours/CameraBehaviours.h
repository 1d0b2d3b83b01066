// Small behaviours that place or dress things for the camera.
#pragma once

#include "Engine/scene/Component.h"

namespace Kestrane {

class Camera;

/// Turns with another camera and moves a share of its way, so that what it draws seems further off.
class ParallaxCamera : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Update() override;

    Ref<Camera> _referenceCamera;
    Vec3 _parallax{1};
};

/// Gives its object the main camera's orientation.
class RotatorToCamera : public Component {
public:
    void Describe(Fields& fields) override { fields("onStartOnly", _onStartOnly); }

private:
    void OnEnable() override { FaceCamera(); }
    void Update() override;
    void FaceCamera();

    bool _onStartOnly = false;
};

/// Slides the texture of the renderer beside it.
class WaterScroller : public Component {
public:
    void Describe(Fields& fields) override { fields("scrollSpeed", _scrollSpeed); }

private:
    void Update() override;

    float _scrollSpeed = 0.1f;  ///< Texture heights a second.
};

struct AspectRatioState {
    Vec2 ScreenResolution{1};
    Ref<SceneObject> Point;

    void Describe(Fields& fields) { fields("ScreenResolution", ScreenResolution)("Point", Point); }
    float Ratio() const { return ScreenResolution.y / ScreenResolution.x; }
};

/// Puts the camera at the point made for the shape nearest to the screen's.
class AspectRatioManager : public Component {
public:
    void Describe(Fields& fields) override { fields("states", _states)("cameraHolder", _cameraHolder); }
    void Init();

private:
    void OnCreate() override { Init(); }

    std::vector<AspectRatioState> _states;
    Ref<SceneObject> _cameraHolder;
};

}  // namespace Kestrane
