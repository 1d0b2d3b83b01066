/*
 * Remembers shot points as grid cells, counted from the cover itself if it moves and from the
 * world's origin otherwise. Still covers share one set, while each moving one has its own.
 * `Record` and `Contains` both go through `ToGrid` and `PointsOf`, so a point is looked up just as
 * it was stored.
 */
#include "Scripts/match/bots/shooting/ShotMemory.h"

#include "Engine/core/Random.h"
#include "Scripts/match/levels/LevelController.h"

namespace Kestrane {
namespace {

bool IsMoving(const SceneObject& cover) { return cover.GetComponent<MovingCoverHidingSpot>() != nullptr; }

bool OutlineHolds(const SceneObject& cover, Vec3 point) {
    return glm::all(glm::lessThanEqual(glm::abs(Vec2(point - cover.Position())), Vec2(cover.LocalScale()) / 2.0f));
}

}  // namespace

void ShotMemory::Record(Vec3 point, const SceneObject* aimedCover, const CoverList& covers) {
    for (const Ref<SceneObject>& cover : covers)
        if (cover && (cover == aimedCover || OutlineHolds(*cover, point))) PointsOf(*cover).insert(ToGrid(point, *cover));
}

bool ShotMemory::Contains(Vec3 point, SceneObject& cover) { return PointsOf(cover).contains(ToGrid(point, cover)); }

Vec3 ShotMemory::RandomGridOffset(const SceneObject& cover) {
    const Vec3 size = cover.LocalScale();
    const int column = Random::Range(0, RoundToInt(size.x / GridStep) + 1);
    const int row = Random::Range(0, RoundToInt(size.y / GridStep) + 1);
    return {GridStep * float(column) - (size.x + GridStep) / 2, GridStep * float(row) - size.y / 2, 0};
}

ShotMemory::GridPoint ShotMemory::ToGrid(Vec3 point, const SceneObject& cover) {
    if (IsMoving(cover)) point -= cover.Position();
    // Rounding merges nearby points: x of 0.9 and of 1.1 both give 4.
    return {RoundToInt(point.x / GridStep), RoundToInt(point.y / GridStep)};
}

// Use the returned reference before the next call, which may erase or add entries and so move the
// others.
ShotMemory::Points& ShotMemory::PointsOf(SceneObject& cover) {
    if (!IsMoving(cover)) return _sharedShootedPoints;
    std::erase_if(_movingCoverShootedPoints, [](const auto& entry) { return !entry.first; });
    for (auto& [known, points] : _movingCoverShootedPoints)
        if (known == &cover) return points;
    return _movingCoverShootedPoints.emplace_back(&cover, Points()).second;
}

}  // namespace Kestrane
