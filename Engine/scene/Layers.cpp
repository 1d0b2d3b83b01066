/*
 * Translates layer names into bit positions and masks; a layer's index is its place in the
 * configured list of names.
 */
#include "Engine/scene/Layers.h"

#include "Engine/core/AppOwned.h"
#include "Engine/scene/Assets.h"

namespace Kestrane {
namespace {

constexpr std::string_view LayersFile = "Config/Layers.json";

struct LayerNames {
    std::vector<std::string> names{"Default"};

    LayerNames() {
        // Without the file, "Default" at index 0 is the only layer.
        if (Assets::Exists(LayersFile)) Populate(names, Assets::ReadJson(LayersFile), JsonForm::Authored);
    }
};

}  // namespace

int LayerIndex(std::string_view name) {
    const auto& names = AppOwned<LayerNames>().names;
    const auto index = std::ranges::find(names, name) - names.begin();
    // A name beyond the first 32 is refused as well, since the mask has no bit for it.
    if (index == std::ssize(names) || index >= 32) throw JsonError(fmt::format("unknown layer \"{}\"", name));
    return int(index);
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask.bits |= 1u << LayerIndex(name);
    return mask;
}

void Codec<LayerMask>::Read(LayerMask& mask, const Json& json, JsonReader&) {
    mask.bits = json.IsNumber() ? uint32_t(json.AsInteger()) : 0;
    if (json.IsNumber()) return;
    // Items apply in order, so a removal affects only what precedes it: with "Default" at index 0,
    // ["Everything", "!Default"] gives 0xFFFFFFFE, while the reverse order gives all bits.
    for (const Json& item : json.IsArray() ? json.Items() : Json::Array{json}) {
        const std::string_view name = item.AsString();
        if (name.starts_with('!')) {
            mask.bits &= ~LayerMask::Of({name.substr(1)}).bits;
        } else {
            mask.bits |= (name == "Everything" ? LayerMask::Everything() : LayerMask::Of({name})).bits;
        }
    }
}

Json Codec<LayerMask>::Write(const LayerMask& mask, JsonForm) { return mask.bits; }

}  // namespace Kestrane
