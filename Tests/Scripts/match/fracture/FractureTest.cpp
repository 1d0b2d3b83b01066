/*
 * Builds breakable props, from loose cubes or from shipped templates, and checks how their chunks
 * share weight, hold each other, fall and go to sleep. A prop starts asleep and its chunks stay
 * put until something wakes it, so the tests either shoot it, wake it by hand or rely on its
 * stillness. The last part runs the authoring tool, which cuts a mesh into such chunks, and the
 * loader of baked chunk files.
 */
#include <ranges>

#include "Engine/render/MeshRenderer.h"
#include "Scripts/match/fracture/BakedChunks.h"
#include "Scripts/match/fracture/authoring/Shardwright.h"
#include "Tests/support/DestructionTest.h"

namespace Kestrane {
namespace {

class Fracture : public DestructionTest {
protected:
    /// A cube for each entry of centre and size, in the air.
    ChunkGraphManager& Cubes(std::string_view settings, const std::vector<std::pair<Vec3, Vec3>>& cubes) {
        std::string children;
        for (const auto& [centre, size] : cubes)
            children += fmt::format(R"({}{{"position": {}, "scale": {}, "MeshCollider": {{"mesh": "Cube"}}, "ChunkNode": {{}}}})",
                                    children.empty() ? "" : ",", ToJson(centre).Dump(), ToJson(size).Dump());
        // Each prop gets its own place, 10 m along z from the one before, so that props made by
        // one test do not touch.
        return Spawn<ChunkGraphManager>(fmt::format(R"({{"position": [0, 20, {}], "ChunkGraphManager": {{{}}}, "children": [{}]}})",
                                                    10 * _props++, settings, children));
    }

private:
    int _props = 0;
};

TEST_F(Fracture, EveryShippedCoverStandsOnceWokenAndAfterAChipOffItsTop) {
    // Goes through the folder itself, so a newly added cover is tested without a change here.
    for (const std::string& path : Assets::List("Templates/Covers")) {
        auto& cover = Place<ChunkGraphManager>(path, {});
        RunFrames(2);
        ASSERT_TRUE(cover.Asleep());
        // Aims 0.1 m below the highest point, whatever the cover's height.
        ShootThrough(cover, {0, cover.GetComponent<MeshRenderer>()->WorldBounds().Max().y - 0.1f});
        const int shotOut = CountIn(cover, ChunkState::Detached);
        RunSeconds(3);
        EXPECT_GT(shotOut, 0) << path;
        // One more chunk may come loose after the shot; more would mean that the cover crumbles by
        // itself.
        EXPECT_LE(CountIn(cover, ChunkState::Detached), shotOut + 1) << path;
        for (const ChunkNode* chunk : ChunksOf(cover))
            EXPECT_TRUE(chunk->State() == ChunkState::Detached || Displacement(*chunk) < 0.02f)
                << chunk->Name() << " " << Displacement(*chunk);
        cover.Object().Destroy();
        RunFrames();
    }
}

TEST_F(Fracture, AShotOpensAHoleInAWallThatThenStandsForMinutes) {
    ChunkGraphManager& wall = PlaceWall();
    int reported = 0;
    wall.OnNodeBroken.Subscribe(wall, [&] { ++reported; });
    RunFrames();
    ShootThrough(wall, {0, 1.2f});
    // Three minutes, so that slow creep or a late collapse would show.
    RunSeconds(180);

    // A ball of 5 cm radius is swept from 5 m before the wall to 5 m behind it, and must meet
    // nothing.
    EXPECT_FALSE(Physics::SphereCast({{0, 1.2f, -5}}, 0.05f, 10, LayerMask::Everything()));
    EXPECT_EQ(CountIn(wall, ChunkState::Detached), reported);
    for (ChunkNode* chunk : ChunksOf(wall)) {
        // Works both ways: what is detached has moved over 2 cm, and what has moved is detached.
        // The fallen pieces have to be at rest as well.
        EXPECT_EQ(Displacement(*chunk) > 0.02f, chunk->State() == ChunkState::Detached) << chunk->Name();
        EXPECT_TRUE(chunk->GetRigidbody().IsSleeping()) << chunk->Name();
    }
}

TEST_F(Fracture, WhatLosesAllSupportFalls) {
    ChunkGraphManager& wall = PlaceWall();
    RunFrames();
    wall.WakeUp();
    // The highest point of any chunk, whether standing or fallen.
    const auto top = [&] {
        return std::ranges::max(ChunksOf(wall) |
                                std::views::transform([](ChunkNode* c) { return c->GetCollider().WorldBounds().Max().y; }));
    };
    for (ChunkNode* chunk : ChunksOf(wall))
        if (chunk->GetCollider().WorldBounds().Min().y < 0.8f) chunk->Break();
    // Breaking the foot must not detach everything at once, or the drop that follows would say
    // nothing about lost support.
    EXPECT_LT(CountIn(wall, ChunkState::Detached), std::ssize(ChunksOf(wall)));
    RunSeconds(4);
    EXPECT_LT(top(), 1.6f);
}

TEST_F(Fracture, OnlyWhatIsNoPropWakesASleepingOneByTouch) {
    for (const auto& [layer, wakes] : {std::pair("Props", false), std::pair("Player", true)}) {
        ChunkGraphManager& wall = PlaceWall();
        RunFrames();
        Spawn(fmt::format(R"({{"layer": "{}", "position": [0, 3, 0], "Rigidbody": {{}}, "SphereCollider": {{}}}})", layer), &wall.Object());
        RunSeconds(1);
        EXPECT_EQ(wall.Asleep(), !wakes) << layer;
        // Takes this wall out of the way, since the next one is placed on the same spot.
        wall.Object().SetActive(false);
    }
}

TEST_F(Fracture, MassIsSharedByVolumeAndRigidJointsLimitItAndBreakByWeight) {
    // Volumes of 1 and 99 share 10000 of mass, which gives 100 and 9900. Rigid joints lift the
    // light one to 1250 and leave the heavy one as it is.
    for (const auto& [rigid, lightest] : {std::pair(false, 100.0f), std::pair(true, 1250.0f)}) {
        const auto chunks = ChunksOf(Cubes(fmt::format(R"("rigidJoints": {})", rigid), {{{0, 0, 0}, {1, 1, 1}}, {{50, 0, 0}, {99, 1, 1}}}));
        EXPECT_NEAR(chunks[0]->GetRigidbody().mass, lightest, 0.1);
        EXPECT_NEAR(chunks[1]->GetRigidbody().mass, 9900, 0.1);
        const Joint& joint = *Ref(chunks[0]->GetComponent<Joint>());
        // The 5000 is the mean mass of the two chunks, 10000 / 2, so rigid joints grow stronger
        // with the prop's weight. The others have a fixed limit and never break by twisting.
        EXPECT_FLOAT_EQ(joint.breakForce, rigid ? 80 * 5000 * 9.81f : 400000);
        EXPECT_FLOAT_EQ(joint.breakTorque, rigid ? 0.4f * 5000 * 9.81f : Infinity);
        chunks[0]->Object().Parent()->SetActive(false);
    }
    // A flat bar and an upright one cross at their middles, with all their corners outside each
    // other.
    const auto crossed = ChunksOf(Cubes(R"("rigidJoints": true)", {{{0, 0, 0}, {3, 1, 1}}, {{0, 0, 0}, {0.5f, 3, 0.5f}}}));
    EXPECT_EQ(crossed[0]->ConnectionCount(), 0) << "they overlap, but neither has a corner on the other";
}

TEST_F(Fracture, AReleasedChunkTakesTheStateThatItsJointsGiveIt) {
    // The middle cube has one neighbour on each side. With none broken it stays Connected, with
    // one it is Broken, with both it is Detached.
    for (const auto& [broken, state] : {std::pair(0, ChunkState::Connected), {1, ChunkState::Broken}, {2, ChunkState::Detached}}) {
        const auto row = ChunksOf(Cubes(R"("rigidJoints": true)", {{{0, 0, 0}, Vec3(1)}, {{-1, 0, 0}, Vec3(1)}, {{1, 0, 0}, Vec3(1)}}));
        // Null serves as the anchor here; what counts is that the same value is added and later
        // removed.
        row[0]->AddAnchor(nullptr);
        RunFrames();
        for (int i = 1; i <= broken; ++i) row[i]->Break();
        row[0]->RemoveAnchor(nullptr);
        // No frame has run since the release, so the state has to be settled within the call. Even
        // a detached chunk then hangs still, as nothing woke the prop.
        EXPECT_EQ(row[0]->State(), state);
        RunSeconds(0.5);
        EXPECT_LT(Displacement(*row[0]), 1e-4f) << "its prop is still asleep";
    }
}

TEST_F(Fracture, AGroundAnchorHoldsTheChunksWithinItsReachAndNoOthers) {
    const auto chunks = ChunksOf(Cubes("", {{{0, 0, 0}, Vec3(1)}, {{4, 0, 0}, Vec3(1)}}));
    // The box's top is at 19.45 and the first cube's underside at 19.5, a gap of 0.05 within the
    // reach of 0.1. The second cube starts at x = 3.5, far from the box's edge at 1.
    Spawn(R"({"position": [0, 19.2, 0], "BoxCollider": {"size": [2, 0.5, 2]}, "GroundAnchor": {"reach": 0.1}})");
    RunFrames(2);
    EXPECT_EQ(chunks[0]->State(), ChunkState::Anchored);
    EXPECT_NE(chunks[1]->State(), ChunkState::Anchored);
}

TEST_F(Fracture, TheRoofSignHangsOnBothItsPostsAndOnlyWhatIsShotLooseFalls) {
    SceneObject& sign = Prefab<>::Load("Templates/Props/RoofSign").Instantiate({}, Quat{});
    auto& board = *sign.Find("Board")->GetComponent<ChunkGraphManager>();
    RunFrames(2);
    board.WakeUp();
    RunSeconds(1);
    // Counts the anchored chunks on one side of the middle: the sign of the argument picks left or
    // right.
    const auto anchored = [&](float side) {
        return std::ranges::count_if(ChunksOf(board), [&](const ChunkNode* chunk) {
            return chunk->State() == ChunkState::Anchored && side * chunk->GetComponent<Collider>()->WorldBounds().center.x > 0;
        });
    };
    EXPECT_GT(anchored(-1), 0);
    EXPECT_GT(anchored(1), 0);
    EXPECT_EQ(CountIn(board, ChunkState::Detached), 0) << "nothing falls as it wakes";

    ShootThrough(board, {0, 1.8f});
    RunSeconds(3);
    EXPECT_GT(CountIn(board, ChunkState::Detached), 0);
    // The sum is enough here, since the shot may cost the board one of its posts.
    EXPECT_GT(anchored(-1) + anchored(1), 0) << "what touches a post still hangs there";
}

TEST_F(Fracture, EveryHitLightensAChunkDownToAFloorAndOnlyTheFirstIsReported) {
    ChunkNode& chunk = *ChunksOf(Cubes("", {{{0, 0, 0}, Vec3(1)}}))[0];
    int reported = 0;
    chunk.OnBroken.Subscribe(chunk, [&] { ++reported; });
    // The hits take the mass to 100, then to 1; another such step would give 0.01, but it ends at
    // the floor.
    for (const float mass : {100.0f, 1.0f, ChunkNode::MinMass}) {
        chunk.Break();
        EXPECT_FLOAT_EQ(chunk.GetRigidbody().mass, mass);
    }
    EXPECT_EQ(reported, 1);
    chunk.GetRigidbody().AddForce({1000, 0, 0}, ForceMode::Impulse);
    // An impulse of 1000 on so light a chunk would send it off far faster, so the speed is capped
    // at 14.
    EXPECT_FLOAT_EQ(chunk.GetRigidbody().Velocity().x, 14);
}

TEST_F(Fracture, ACopyIsCutIntoNamedChunksWhereItStands) {
    SceneObject& crate = Spawn(R"({"name": "Crate", "position": [3, 0.5, 1], "MeshRenderer": {"mesh": "Cube"}})");
    SceneObject& copy = Shardwright::CreateFracturedCopyOf(crate, VoronoiParameters{});
    ASSERT_EQ(copy.ChildCount(), 5);
    EXPECT_EQ(copy.Child(4).Name(), "Crate_Fractured_Chunk4");
    EXPECT_TRUE(crate.Position() == copy.Child(4).Position());
    EXPECT_GT(copy.Child(4).GetComponent<ChunkNode>()->ConnectionCount(), 0);
    // The source can be cut again, but neither the copy nor one of its chunks can.
    EXPECT_TRUE(Shardwright::IsFracturable(crate));
    EXPECT_FALSE(Shardwright::IsFracturable(copy) || Shardwright::IsFracturable(copy.Child(0)));

    SceneObject& empty = Spawn(R"({"name": "Empty", "position": [1, 2, 3]})");
    // With no mesh there is nothing to cut: an error is logged and the object stays where it was.
    Shardwright::Fracture(empty, VoronoiParameters{});
    EXPECT_TRUE(TakeErrors().starts_with("[Shardwright] Empty"));
    EXPECT_TRUE(empty.Position() == Vec3(1, 2, 3));
}

TEST_F(Fracture, AFinalisedPreviewIsReassembledWithOneColliderForEachChunk) {
    SceneObject& crate = Spawn(R"({"name": "Crate", "position": [0, 0.5, 0], "MeshRenderer": {"mesh": "Cube"}})");
    const SlicingParameters eighths;
    const Ref<SceneObject> sites =
        Shardwright::CreateFractureVisualizationOf(crate, VoronoiParameters{}, Prefab<>::Load("Effects/Debris/Wood"));
    EXPECT_EQ(sites->ChildCount(), 5);
    SceneObject& preview = Shardwright::CreateFracturedPreviewOf(crate, eighths, true);
    Shardwright::UpdatePreviewDistance(preview, 2);
    RunFrames();
    // Making the preview removes the site markers and hides both the source and the preview's own
    // whole mesh, so that only the pieces are seen.
    EXPECT_FALSE(sites || crate.IsActiveSelf() || preview.GetComponent<MeshRenderer>()->IsEnabled());
    // Halving a unit cube along each axis puts a piece's middle 0.25 from the centre; a distance
    // of 2 doubles that.
    EXPECT_NEAR(std::abs(preview.Child(0).LocalPosition().x), 0.5f, 1e-4);

    Shardwright::FinalizeFracturedPreview(preview, eighths);
    RunFrames();
    EXPECT_EQ(preview.Name(), "Crate_Fractured");
    EXPECT_TRUE(preview.GetComponent<ChunkGraphManager>()->Asleep());
    ASSERT_EQ(preview.ChildCount(), 8);
    for (const ChunkNode* chunk : preview.GetComponentsInChildren<ChunkNode>()) {
        EXPECT_EQ(chunk->Object().GetComponents<Collider>().size(), 1u);
        // The pieces were spread apart above, so finalising has to bring them back together.
        EXPECT_LT(Displacement(*chunk), 1e-4f);
    }
}

TEST_F(Fracture, ATruncatedChunkFileIsRefused) {
    // The torn copy is added under its own name and keeps only the first 5000 bytes, so the load
    // must fail outright rather than give half a cover.
    Assets::AddFile("Torn.chunks", Assets::ReadFile("Models/Covers/TempleWall.chunks").substr(0, 5000));
    EXPECT_THROW(ChunkSet::Load("Torn.chunks"), AssetError);
}

}  // namespace
}  // namespace Kestrane
