#pragma once

#include <memory>

#include "Engine/ui/Graphic.h"

namespace Kestrane {

class Camera;
class Texture;

/// Shows a camera's picture or a texture as it is, cropped to the rectangle's proportions. For pixels in memory, an `Image` with a
/// `Sprite` made from them needs no window and shares draw calls.
class RawImage : public Graphic {
public:
    void Describe(Fields& fields) override;

    void SetCamera(Camera* camera);
    /// Premultiplied, and uploaded from a bitmap. It is shown while there is no camera.
    void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }

    void Paint(Painter& painter) override;

private:
    Ref<Camera> _camera;
    std::shared_ptr<Texture> _texture;
    float _radius = 0;  ///< Of the corners, in canvas units.
};

}  // namespace Kestrane
