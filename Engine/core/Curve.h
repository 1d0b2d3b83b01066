#pragma once

#include <initializer_list>
#include <vector>

#include "Engine/core/Fields.h"

namespace Kestrane {

/// A number as a function of time: cubic segments between keys, constant before the first key and after the last.
///
/// In JSON it is a list of keys, each `[time, value]` (flat there), `[time, value, slope]` or `[time, value, slopeIn, slopeOut]`;
/// `{"linear": [[time, value], ...]}` for straight segments; `{"smooth": [...]}` for a line that flows through its keys; the name
/// of an `Ease`; or one number for a constant.
class Curve {
public:
    struct Key {
        float time = 0, value = 0;
        float slopeIn = 0, slopeOut = 0;  ///< Value per unit of time.
    };

    Curve() = default;  ///< Zero everywhere.
    Curve(std::initializer_list<Key> keys) : Curve(std::vector<Key>(keys)) {}
    explicit Curve(std::vector<Key> keys);

    static Curve Constant(float value) { return {{0, value}}; }
    static Curve Linear(std::vector<Key> keys);  ///< Replaces the slopes so that every segment is straight.
    static Curve Smooth(std::vector<Key> keys);  ///< Replaces the slopes so that the line flows on without overshooting a key.

    float Evaluate(float time) const;
    bool IsEmpty() const { return _keys.empty(); }
    const std::vector<Key>& Keys() const { return _keys; }  ///< In order of time.

private:
    std::vector<Key> _keys;
};

KESTRANE_DECLARE_CODEC(Curve);

}  // namespace Kestrane
