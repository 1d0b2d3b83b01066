#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/core/Ease.h"
#include "Engine/core/Json.h"
#include "Engine/core/Math.h"

namespace Kestrane {

/// Something that a graph's clips drive: one property of one object below the animator.
struct AnimatedProperty {
    enum class Kind { Position, Orientation, Euler, Scale, Active, Field };

    std::string object;  ///< A descendant's name or path; empty for the animator's own object.
    Kind kind = Kind::Position;
    std::string component, field;  ///< For `Kind::Field`.
    int axis = -1;                 ///< The one coordinate or colour channel that is driven; -1 for all.

    /// From "Lid:rotation.z", "Glow:Image.color.a" or "scale". Throws `JsonError`.
    static AnimatedProperty Parse(std::string_view text);
    bool operator==(const AnimatedProperty&) const = default;
};

/// The keys of one property. Every value is held as four numbers, whatever its type.
struct AnimationTrack {
    struct Key {
        float time = 0;  ///< Seconds.
        Vec4 value{0};
        Ease ease = Ease::Linear;  ///< Of the stretch that ends at this key.
        bool jump = false;         ///< The previous value holds until this key.
    };

    int property = 0;  ///< Index into the graph's properties.
    bool isOrientation = false;
    std::vector<Key> keys;  ///< In order of time, at least one.

    /// From one value, or from a list of `[time, value]` and `[time, value, ease]`. Throws `JsonError`.
    static std::vector<Key> ParseKeys(const Json& json);
    Vec4 Sample(float time) const;
};

struct AnimationEvent {
    float time = 0;  ///< Seconds.
    std::string name;
    Json argument;
};

struct AnimationClip {
    float length = 0;  ///< Seconds.
    std::vector<AnimationTrack> tracks;
    AnimationTrack travel;  ///< The root node's way over the ground, taken out of `tracks`; no keys when it stays in place.

    /// Metres travelled from the start up to `progress`, which counts loops.
    Vec3 TravelAt(float progress) const;
};

}  // namespace Kestrane
