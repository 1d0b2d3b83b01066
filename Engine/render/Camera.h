#pragma once

#include <memory>
#include <optional>

#include "Engine/render/Lighting.h"
#include "Engine/render/Viewpoint.h"
#include "Engine/scene/Component.h"
#include "Engine/scene/Layers.h"

namespace Kestrane {

class MaskBuffer;
class RenderTarget;
class Texture;

/// While enabled, a `Screen` camera draws to the screen and a `Picture` camera to its own picture, on every frame that is shown.
/// An `OnDemand` camera draws only when it is told to.
KESTRANE_ENUM(CameraOutput, Screen, Picture, OnDemand);

/// What lies behind what a camera draws. `Keep` draws over the cameras before it, whatever their depth.
KESTRANE_ENUM(CameraBackground, Sky, Color, Keep);

/// Looks along its object's forward axis.
class Camera : public Component {
public:
    float fieldOfView = 50;  ///< Vertical, in degrees.
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height of the view, in metres.
    float nearClip = 0.2f;       ///< Metres.
    float farClip = 1500;        ///< Metres.
    LayerMask layers = LayerMask::Everything();
    CameraOutput output = CameraOutput::Screen;
    int order = 0;                ///< Screen cameras draw from the lowest to the highest.
    Vec2i pictureSize{256, 256};  ///< Pixels.
    CameraBackground background = CameraBackground::Sky;
    Color backgroundColor = Color::Clear;
    std::optional<Lighting> lighting;  ///< In place of the environment's, for a stage of its own.

    void Describe(Fields& fields) override;

    /// The enabled screen camera that draws first, or null.
    static Camera* Main();
    static std::vector<Camera*> AllEnabled(CameraOutput output);  ///< In drawing order.

    /// Pixels of the screen, or of its picture.
    Vec2 OutputSize() const;
    Viewpoint ViewpointFor(Vec2 size) const;
    Viewpoint CurrentViewpoint() const { return ViewpointFor(OutputSize()); }

    /// Pixels from the bottom left; z is metres in front of the camera, negative behind it.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Ray ScreenPointToRay(Vec2 screen) const;

    // These draw at once, whether or not the camera is enabled or the frame is shown.

    /// Draws the lit world into `Picture`; does nothing without a window.
    void Render();
    /// Draws the lit world into a target, without resolving it.
    void Render(const RenderTarget& target) const;
    /// Draws 255 where an opaque surface of `watched` is seen, and 0 where there is none or one of the other `layers` hides it.
    void RenderSilhouettes(RenderTarget& target, LayerMask watched) const;
    /// Leaves in each word the OR of the object bits of all opaque surfaces over its pixel, hidden ones included.
    void RenderObjectBits(MaskBuffer& mask) const;

    /// Premultiplied, with v = 0 at the bottom. Null without a window.
    std::shared_ptr<Texture> Picture();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderTarget& PictureTarget();

    std::shared_ptr<RenderTarget> _picture;
};

}  // namespace Kestrane
