#pragma once

#include <map>

#include "Engine/render/gl/Bitmap.h"
#include "Engine/ui/Pointer.h"
#include "Engine/ui/UIComponent.h"

namespace Kestrane {

class Image;

/// A full-screen view (UI/ImageCropper) in which the player drags, pinches and zooms a picture under a square frame.
///
///     ImageCropper::Show(std::move(picture), true).OnCropped.Subscribe(this, &Avatars::Use);
class ImageCropper : public UIComponent, public IPointerHandler, public IDragHandler, public IWheelHandler {
public:
    Event<const Bitmap&> OnCropped;  ///< A square of the picture's own pixels. Not raised when the player cancels.

    /// `round` only changes the frame's look. The view destroys itself when the player is done.
    static ImageCropper& Show(Bitmap picture, bool round);

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;

    void Arrange() override;
    void OnPointerDown(const PointerEvent& event) override { _fingers[event.pointerId] = event.position; }
    void OnPointerUp(const PointerEvent& event) override { _fingers.erase(event.pointerId); }
    void OnDrag(const PointerEvent& event) override;
    float DragThreshold() const override { return 0; }
    void OnWheel(Vec2 notches) override;

private:
    void Update() override;

    Vec2 PictureSize() const { return Vec2(_source.width, _source.height); }
    void Select(Vec2 center, float side);
    void Zoom(float factor) { Select(_center, _side / factor); }
    void Confirm();
    void Close();

    Ref<Image> _picture;  ///< A child of the frame.
    Ref<SceneObject> _roundLook;
    Ref<SceneObject> _squareLook;
    float _maxZoom = 5;

    Bitmap _source;
    Vec2 _center{0};  ///< Of the selection, in the picture's pixels from its bottom left.
    float _side = 1;  ///< Of the selection, in the picture's pixels.
    std::map<int, Vec2> _fingers;
};

}  // namespace Kestrane
