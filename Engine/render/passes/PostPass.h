#pragma once

#include <array>
#include <optional>

#include "Engine/render/PostEffects.h"
#include "Engine/render/gl/Shader.h"
#include "Engine/render/gl/Texture.h"

namespace Kestrane {

/// Draws a picture over the whole bound target, smoothing its jagged edges, through the lens effects.
class PostPass {
public:
    void Draw(const Texture& picture, const PostEffects& effects);
    /// Draws with every variant, which a software driver takes most of a frame to prepare on its first draw.
    void Warm(const Texture& picture);

private:
    std::array<std::optional<Shader>, 2> _shaders;  ///< Without and with the two extra samples of chromatic aberration.
};

}  // namespace Kestrane
