#pragma once

#include <set>
#include <vector>

#include "Scripts/match/bots/BotContext.h"

namespace Kestrane {

/// The points of the player's covers that the bot has already shot at, on a grid. Those of a moving cover move with it.
class ShotMemory {
public:
    static constexpr float GridStep = 0.25f;  ///< Metres.

    /// Notes a world point for the cover aimed at, if any, and for every other one whose outline holds it.
    void Record(Vec3 point, const SceneObject* aimedCover, const CoverList& covers);
    bool Contains(Vec3 point, SceneObject& cover);

    /// A random point of a cover's grid, as an offset from its position.
    static Vec3 RandomGridOffset(const SceneObject& cover);

private:
    using GridPoint = std::pair<int, int>;
    using Points = std::set<GridPoint>;

    static GridPoint ToGrid(Vec3 point, const SceneObject& cover);
    Points& PointsOf(SceneObject& cover);

    Points _sharedShootedPoints;
    std::vector<std::pair<Ref<SceneObject>, Points>> _movingCoverShootedPoints;
};

}  // namespace Kestrane
