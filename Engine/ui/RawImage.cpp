/*
 * Draws one textured quad with rounded corners, cutting off what does not fit the rectangle's
 * proportions.
 */
#include "Engine/ui/RawImage.h"

#include "Engine/render/Camera.h"
#include "Engine/render/gl/Texture.h"
#include "Engine/ui/Painter.h"

namespace Kestrane {

void RawImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("camera", _camera)("radius", _radius);
}

void RawImage::SetCamera(Camera* camera) { _camera = camera; }

void RawImage::Paint(Painter& painter) {
    const std::shared_ptr<Texture> texture = _camera ? _camera->Picture() : _texture;
    const Rect rect = Rectangle().LaidOutRect();
    if (!texture || rect.width <= 0 || rect.height <= 0) return;
    // A 100 by 100 texture in a 200 by 100 rectangle gives a ratio of (2, 1) and so a share of (1,
    // 0.5): full width, middle half of the height.
    const Vec2 ratio = rect.Size() / Vec2(texture->Width(), texture->Height());
    const Rect uv = Aligned(Painter::WholePicture, ratio / std::max(ratio.x, ratio.y), Vec2(0.5f));
    painter.UseTexture(*texture, bool(_camera));
    painter.RoundedQuad(rect, _radius, GetColor(), Graded(GetColor(), 0), uv);
}

}  // namespace Kestrane
