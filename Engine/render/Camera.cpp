/*
 * Turns a camera's settings into a viewpoint, converts points between the world and its output,
 * and has WorldPasses draw what it sees. Conversions use the size of the screen or picture, while
 * drawing uses the size of the target at hand, so the two agree only when those sizes do. Enabled
 * cameras sit in a shared list, from which AllEnabled picks those of one output. The picture's
 * target is made on first need and kept until its size changes.
 */
#include "Engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/platform/Screen.h"
#include "Engine/platform/Window.h"
#include "Engine/render/EnabledList.h"
#include "Engine/render/Environment.h"
#include "Engine/render/FrameRenderer.h"
#include "Engine/render/gl/MaskBuffer.h"
#include "Engine/render/passes/WorldPasses.h"

namespace Kestrane {

void Camera::Describe(Fields& fields) {
    fields("fieldOfView", fieldOfView)("orthographic", orthographic)("orthographicSize", orthographicSize);
    fields("nearClip", nearClip)("farClip", farClip)("layers", layers)("output", output)("order", order)("pictureSize", pictureSize);
    fields("background", background)("backgroundColor", backgroundColor)("lighting", lighting);
}

void Camera::OnEnable() { EnabledList<Camera>::Add(this); }
void Camera::OnDisable() { EnabledList<Camera>::Remove(this); }

Camera* Camera::Main() {
    const std::vector<Camera*> cameras = AllEnabled(CameraOutput::Screen);
    return cameras.empty() ? nullptr : cameras.front();
}

std::vector<Camera*> Camera::AllEnabled(CameraOutput output) {
    // A copy, so that filtering and sorting leave the shared list in its order of enabling.
    std::vector<Camera*> cameras = EnabledList<Camera>::All();
    std::erase_if(cameras, [=](const Camera* camera) { return camera->output != output; });
    // Stable, so cameras of equal order draw in the order in which they were enabled.
    std::ranges::stable_sort(cameras, {}, &Camera::order);
    return cameras;
}

// An OnDemand camera also counts in pixels of its picture.
Vec2 Camera::OutputSize() const { return output == CameraOutput::Screen ? Screen::Size() : Vec2(pictureSize); }

Viewpoint Camera::ViewpointFor(Vec2 size) const {
    const float aspect = size.x / size.y;
    // The height is fixed and the width follows: a size of 5 on 540 x 1170 shows about 2.3 metres
    // to each side and 5 up and down.
    const Vec2 half = Vec2(aspect, 1) * orthographicSize;
    const Mat4 projection = orthographic ? glm::ortho(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                         : glm::perspective(fieldOfView * DegToRad, aspect, nearClip, farClip);
    return {Object().Position(), Object().Rotation(), projection};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Viewpoint view = CurrentViewpoint();
    const Vec4 clip = view.ViewProjection() * Vec4(world, 1);
    // A w of 0 has no place in the picture and yields the centre. Behind a perspective camera w is
    // negative and the position comes out mirrored, so check z before using x and y.
    const Vec2 picture = clip.w != 0 ? Vec2(clip) / clip.w : Vec2(0);
    return {(picture * 0.5f + 0.5f) * OutputSize(), glm::dot(world - view.position, view.Forward())};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    // Pixels become -1 to 1 across the picture: (270, 585) of 540 x 1170 is its centre, (0, 0).
    return CurrentViewpoint().PointAt(Vec2(screen) / OutputSize() * 2.0f - 1.0f, screen.z);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec3 start = ScreenToWorldPoint({screen, nearClip});
    // Two points under the same pixel, 10 metres apart in depth, give the direction. This suits
    // orthographic cameras too, whose rays do not meet at the camera.
    return {start, Normalized(ScreenToWorldPoint({screen, nearClip + 10}) - start)};
}

void Camera::Render() {
    if (!Window::IsOpen()) return;
    RenderTarget& target = PictureTarget();
    Render(target);
    target.Resolve();
}

void Camera::Render(const RenderTarget& target) const {
    auto& passes = AppOwned<WorldPasses>();
    const Viewpoint view = ViewpointFor(Vec2(target.Width(), target.Height()));
    const Lighting& light = lighting ? *lighting : Environment::Current();
    passes.PrepareShadows(view, layers, light, output == CameraOutput::Screen);
    target.Bind();
    if (background == CameraBackground::Keep) {
        // glClear leaves depth alone while depth writes are masked off, and old depth would hide
        // this camera's surfaces behind those of earlier ones.
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
    } else {
        // Premultiplies the colour: pure red with alpha 0.5 clears to (0.5, 0, 0, 0.5).
        RenderTarget::Clear(backgroundColor.WithAlpha(1).ToVec4() * backgroundColor.a);
    }
    passes.DrawPicture(view, layers, light, background == CameraBackground::Sky);
    FrameRenderer::OnWorldDrawn()(*this, view);
}

void Camera::RenderSilhouettes(RenderTarget& target, LayerMask watched) const {
    auto& passes = AppOwned<WorldPasses>();
    const Viewpoint view = ViewpointFor(Vec2(target.Width(), target.Height()));
    target.Bind();
    RenderTarget::Clear(Vec4(0));
    // With layers 0111 and watched 0010, this draws 0010 and the next call 0101. Watched layers
    // that the camera does not see are left out.
    passes.DrawSilhouettes(view, {layers.bits & watched.bits}, true);
    passes.DrawSilhouettes(view, {layers.bits & ~watched.bits}, false);
    target.Resolve();
}

void Camera::RenderObjectBits(MaskBuffer& mask) const {
    mask.Begin();
    AppOwned<WorldPasses>().DrawObjectBits(ViewpointFor(Vec2(mask.Width(), mask.Height())), layers, mask.Words(), mask.Width());
}

std::shared_ptr<Texture> Camera::Picture() { return Window::IsOpen() ? PictureTarget().Picture() : nullptr; }

RenderTarget& Camera::PictureTarget() {
    // A new size brings a new target, so a texture taken from Picture before the change no longer
    // receives what Render draws.
    if (!_picture || Vec2i(_picture->Width(), _picture->Height()) != pictureSize) {
        _picture =
            std::make_shared<RenderTarget>(pictureSize.x, pictureSize.y, RenderTargetOptions{.samples = FrameRenderer::PictureSamples});
        // Lets Picture give a transparent image before the first Render.
        RenderTarget::Clear(Vec4(0));
        _picture->Resolve();
    }
    return *_picture;
}

}  // namespace Kestrane
