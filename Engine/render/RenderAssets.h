#pragma once

#include <memory>
#include <string_view>

#include "Engine/render/Material.h"
#include "Engine/scene/Assets.h"

namespace Kestrane {

class Texture;

/// The shared material Materials/<name>.json.
Asset<Material> MaterialNamed(std::string_view name);

/// The image at a resource path, with straight alpha and mip levels, uploaded on first use. One that cannot be read is logged once
/// and drawn white.
const Texture& TextureAt(std::string_view path);
/// The same, read and uploaded now, and kept for as long as the answer is held, even through `ReleaseUnusedArt`. Needs the window.
std::shared_ptr<const Texture> HoldTexture(std::string_view path);

/// Lets go of the templates, models, meshes and textures that nothing uses any more, such as a level's that has gone, together with
/// what they alone held. Answers how many went.
int ReleaseUnusedArt();
/// The same for models and meshes alone, such as the looks that characters have taken off; the templates stay.
int ReleaseUnusedMeshes();

}  // namespace Kestrane
