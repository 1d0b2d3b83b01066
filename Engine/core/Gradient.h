#pragma once

#include <initializer_list>
#include <vector>

#include "Engine/core/Fields.h"

namespace Kestrane {

/// A colour as a function of time, usually over 0..1: straight blends between keys, constant outside them.
///
/// In JSON it is one colour, a list of colours spread evenly over 0..1, or a list of `[time, colour]` keys.
class Gradient {
public:
    struct Key {
        float time = 0;
        Color color;
    };

    Gradient() = default;  ///< White everywhere.
    Gradient(std::initializer_list<Key> keys) : Gradient(std::vector<Key>(keys)) {}
    explicit Gradient(std::vector<Key> keys);

    Color Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return _keys; }  ///< In order of time.

private:
    std::vector<Key> _keys;
};

KESTRANE_DECLARE_CODEC(Gradient);

}  // namespace Kestrane
