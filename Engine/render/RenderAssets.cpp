/*
 * Gives access to shared materials and textures through the asset cache, and releases what nothing
 * uses. Textures are read and uploaded the first time their cache slot is found empty.
 */
#include "Engine/render/RenderAssets.h"

#include "Engine/core/Log.h"
#include "Engine/render/Model.h"
#include "Engine/render/gl/Bitmap.h"
#include "Engine/render/gl/Texture.h"
#include "Engine/scene/Template.h"

namespace Kestrane {
namespace {

// Answers with a bitmap for a missing or undecodable file too. `HoldTexture` caches the white
// pixel like any image, so the file is not tried again while its slot is filled.
Bitmap ReadImage(std::string_view path) {
    try {
        if (auto bitmap = Bitmap::Decode(Assets::ReadFile(path))) return std::move(*bitmap);
        Log::Error(fmt::format("{}: not a readable image", path));
    } catch (const AssetError& error) {
        Log::Error(error.what());
    }
    Bitmap white(1, 1);
    std::ranges::fill(white.pixels, 255);
    return white;
}

}  // namespace

Asset<Material> MaterialNamed(std::string_view name) { return Asset<Material>::Load(fmt::format("Materials/{}.json", name)); }

// Textures are listed under the same type key that `HoldTexture` uses for its slots.
int ReleaseUnusedArt() { return AssetCache::ReleaseUnused({typeid(Template), typeid(Model), typeid(Mesh), typeid(const Texture*)}); }

int ReleaseUnusedMeshes() { return AssetCache::ReleaseUnused({typeid(Model), typeid(Mesh)}); }

// The caller holds nothing, so the reference lasts only as long as the cache keeps the texture.
const Texture& TextureAt(std::string_view path) { return *HoldTexture(path); }

std::shared_ptr<const Texture> HoldTexture(std::string_view path) {
    std::shared_ptr<void>& slot = AssetCache::Slot(typeid(const Texture*), path);
    if (!slot) slot = std::make_shared<Texture>(ReadImage(path), TextureOptions{.mipmaps = true});
    return std::static_pointer_cast<const Texture>(slot);
}

}  // namespace Kestrane
