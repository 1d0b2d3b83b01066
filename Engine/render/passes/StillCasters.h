#pragma once

#include <functional>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "Engine/core/Math.h"
#include "Engine/scene/Layers.h"

namespace Kestrane {

class Renderer;

/// Tells the shadow casters that stand still, whose shadows a map of their own can keep from frame to frame, from those that move
/// and are drawn every frame. It remembers which casters the map holds, and says when it must be drawn again: at once when one of
/// them moves, changes or goes, and, for casters that have come to rest since, no more often than once in a settling time.
class StillCasters {
public:
    /// Frames for which a caster keeps its shape and place before it counts as still.
    static constexpr int SettleFrames = 30;

    struct Caster {
        Renderer* renderer = nullptr;
        Bounds bounds;
        bool still = false;     ///< Has kept its shape and place for long enough.
        bool keepable = false;  ///< Would be kept by the map if it were still.
        bool kept = false;      ///< The map holds it as it stands.
    };

    using Test = std::function<bool(const Bounds&)>;

    /// Sorts the frame's casters on `layers` that `seen` lets through, of which the map is for those that `keepable` lets through.
    /// The map's own casters must be among them while they stand: a map drawn for another view is forgotten first.
    std::span<const Caster> Sort(LayerMask layers, const Test& seen, const Test& keepable);
    bool MapIsStale() const;
    /// The map is being drawn again, for the sorted casters that are still and keepable. Gives the bounds of the casters that it
    /// held and no longer holds as they were, and of those that it holds now and did not; nothing when it must be drawn whole, as
    /// after `Forget`.
    std::optional<std::vector<Bounds>> Redraw();
    /// The map holds nothing any more, and what it showed is of no use.
    void Forget();

    bool HoldsAny() const { return !_kept.empty(); }

private:
    struct Track {
        uint64_t shape = 0;
        uint64_t seenFrame = 0;
        int stillFrames = 0;
    };

    std::unordered_map<const Renderer*, Track> _tracks;
    struct Kept {
        uint64_t shape;  ///< As the map holds it.
        Bounds bounds;
    };

    std::unordered_map<const Renderer*, Kept> _kept;
    std::vector<Caster> _casters;
    uint64_t _frame = 0;
    int _framesSinceDrawn = SettleFrames;
    size_t _keptSeen = 0;
    bool _restingOutside = false;
    bool _drawnWhole = false;  ///< Whether what the map shows is of use to the next drawing.
};

}  // namespace Kestrane
