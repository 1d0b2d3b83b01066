/*
 * Keeps a square selection in picture pixels and moves the picture under a fixed frame to match
 * it. Drags, pinches and the wheel all end in `Select`, which clamps the square to the picture,
 * and `Arrange` derives the picture's place from the result. `Confirm` rounds the square to whole
 * pixels and hands out the cropped copy.
 */
#include "Engine/ui/ImageCropper.h"

#include "Engine/platform/Input.h"
#include "Engine/scene/Template.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Image.h"

namespace Kestrane {
namespace {

constexpr float ZoomPerNotch = 1.15f;

}  // namespace

ImageCropper& ImageCropper::Show(Bitmap picture, bool round) {
    ImageCropper& cropper = *Ref(Prefab<>::Load("UI/ImageCropper").Instantiate().GetComponentInChildren<ImageCropper>());
    cropper._picture->SetSprite(std::make_shared<Sprite>(picture));
    cropper._roundLook->SetActive(round);
    cropper._squareLook->SetActive(!round);
    cropper._source = std::move(picture);
    // `Select` reads the size of `_source`, so that is set first. The infinite side clamps to the
    // largest square.
    cropper.Select(cropper.PictureSize() / 2.0f, Infinity);
    return cropper;
}

void ImageCropper::Describe(Fields& fields) {
    fields("picture", _picture)("roundLook", _roundLook)("squareLook", _squareLook)("maxZoom", _maxZoom);
}

void ImageCropper::DescribeActions(Actions& actions) {
    actions("Zoom", this, &ImageCropper::Zoom)("Confirm", this, &ImageCropper::Confirm)("Cancel", this, &ImageCropper::Close);
}

void ImageCropper::Select(Vec2 center, float side) {
    const float largest = float(std::max(std::min(_source.width, _source.height), 1));
    // A 4000 x 3000 picture at a maximum zoom of 5 allows sides from 600 to 3000. The side never
    // falls below one pixel.
    _side = Clamp(side, std::max(largest / _maxZoom, 1.0f), largest);
    _center = glm::clamp(center, Vec2(_side / 2), PictureSize() - _side / 2);
}

void ImageCropper::Arrange() {
    const Rect frame = _picture->Rectangle().ParentRect()->LocalRect();
    const float scale = frame.width / _side;
    const Vec2 corner = frame.Center() - _center * scale;
    _picture->Rectangle().SetSlot(Rect::FromMinMax(corner, corner + PictureSize() * scale));
}

void ImageCropper::OnDrag(const PointerEvent& event) {
    _fingers[event.pointerId] = event.position;
    const float picturePerScreenPixel = _side / _picture->Rectangle().ParentRect()->ScreenRect().width;
    // The selection moves against the finger, so the picture follows it. Each finger sends its own
    // drags; dividing by their number lets two fingers moving 10 pixels together shift the picture
    // by 10, not 20.
    Select(_center - event.delta * picturePerScreenPixel / float(_fingers.size()), _side);
    if (_fingers.size() != 2) return;

    const Vec2 other = _fingers.begin()->first == event.pointerId ? _fingers.rbegin()->second : _fingers.begin()->second;
    const float before = glm::distance(other, event.position - event.delta), after = glm::distance(other, event.position);
    // Fingers going from 100 to 200 pixels apart halve the side. Distances of a pixel or less
    // would give wild factors.
    if (before > 1 && after > 1) Zoom(after / before);
}

void ImageCropper::OnWheel(Vec2 notches) { Zoom(std::pow(ZoomPerNotch, notches.y)); }

void ImageCropper::Update() {
    if (Input::WasPressed(Key::Escape)) Close();
}

void ImageCropper::Confirm() {
    const int side = RoundToInt(_side);
    const Vec2i room = Vec2i(_source.width, _source.height) - side;
    const Vec2i corner = glm::clamp(Vec2i(glm::round(_center - _side / 2)), Vec2i(0), room);
    Close();
    // The selection counts rows from the bottom and the crop from the top: with a height of 3000
    // and a side of 600, a corner at 0 becomes row 2400.
    OnCropped(_source.Cropped(corner.x, room.y - corner.y, side, side));
}

void ImageCropper::Close() { Rectangle().RootCanvas()->Object().Destroy(); }

}  // namespace Kestrane
