#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "Engine/core/Fields.h"

namespace Kestrane {

/// The index of one of the 32 layers, by its name in Assets/Config/Layers.json. Throws on an unknown name.
int LayerIndex(std::string_view name);

/// A set of layers. In JSON: a name, "Everything", a list of those ("!Name" takes one out), or the bits as a number.
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask Everything() { return {~0u}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return (bits >> layer & 1) != 0; }
    bool operator==(const LayerMask&) const = default;
};

KESTRANE_DECLARE_CODEC(LayerMask);

}  // namespace Kestrane
