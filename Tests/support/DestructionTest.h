#pragma once

#include "Scripts/match/fracture/ChunkGraphManager.h"
#include "Tests/support/GameTest.h"

namespace Kestrane {

/// A game test with solid ground to put props on.
class DestructionTest : public GameTest {
protected:
    DestructionTest() { Spawn(R"({"name": "Ground", "position": [0, -1, 0], "BoxCollider": {"size": [200, 2, 200]}})"); }

    template <class T>
    T& Place(std::string_view path, Vec3 position, float yaw = 0) {
        return *Ref<T>(Prefab<>::Load(path).Instantiate(position, Euler(0, yaw, 0)).GetComponentInChildren<T>());
    }
    ChunkGraphManager& PlaceWall(Vec3 position = {}) { return Place<ChunkGraphManager>("Templates/Covers/TempleWall", position); }

    static std::vector<ChunkNode*> ChunksOf(const Component& prop) { return prop.Object().GetComponentsInChildren<ChunkNode>(); }
    static int CountIn(const Component& prop, ChunkState state) {
        return int(std::ranges::count(ChunksOf(prop), state, &ChunkNode::State));
    }
    /// Metres by which a corner of a chunk has left its place in the prop.
    static float Displacement(const ChunkNode& chunk) {
        const Vec3 corner = chunk.LocalVertices().front();
        return glm::distance(chunk.Object().TransformPoint(corner), chunk.Object().Parent()->TransformPoint(corner));
    }

    /// Knocks out the chunks on a line along +z, as a bullet would.
    static void ShootThrough(ChunkGraphManager& prop, Vec2 at) {
        prop.WakeUp();
        std::array<RaycastHit, 10> hits;
        for (const RaycastHit& hit : std::span(hits).first(Physics::SphereCast({Vec3(at, -20)}, 0.1f, 40, LayerMask::Of({"Props"}), hits)))
            if (auto* chunk = hit.collider->GetComponent<ChunkNode>()) chunk->Break(Axis::Forward * 20.0f, hit.point);
    }
};

}  // namespace Kestrane
