/*
 * The tests check the character template's rig by measurement: a planted foot must not slide,
 * colliders must cover the drawn mesh, and the ragdoll must fall in one piece. Walk puts the
 * character into a walk at a given height, and the bones or the baked mesh are measured from
 * there.
 */
#include "Engine/animation/Animator.h"
#include "Engine/physics/Rigidbody.h"
#include "Engine/render/SkinnedMeshRenderer.h"
#include "Tests/support/GameTest.h"

namespace Kestrane {
namespace {

constexpr float Heights[] = {1, 0.75f, 0.5f, 0.25f};

struct CharacterRigTest : GameTest {
    SceneObject& character = Spawn(R"({"use": "Templates/Characters/Character"})");
    Animator& animator = *character.GetComponent<Animator>();

    void Walk(float height) {
        animator.SetFloat("Height", height);
        for (const char* parameter : {"Direction", "DirectionInt", "Speed"}) animator.SetFloat(parameter, 1);
        // The parameters are set first, and Evaluate applies the pose at once, so a test can
        // measure it without running a frame.
        animator.Play("Blend Tree");
        animator.Evaluate();
    }
    Vec3 PlaceOf(std::string_view bone) const { return character.Find(bone)->Position(); }
};

TEST_F(CharacterRigTest, APlantedFootStandsStillWhileTheBodyMovesOn) {
    for (const float height : {1.f, 0.75f, 0.5f}) {
        Walk(height);
        RunSeconds(0.1);  // the right foot is down from before this until after 0.5 s
        const Vec3 foot = PlaceOf("RightFoot"), start = character.Position();
        RunSeconds(0.4);
        EXPECT_LT(glm::distance(PlaceOf("RightFoot"), foot), 0.015f) << height;
        EXPECT_GT(character.Position().z - start.z, 0.25f) << height;
    }
}

TEST_F(CharacterRigTest, WhatIsDrawnCanBeHitInEveryPose) {
    const std::vector<Collider*> colliders = character.GetComponentsInChildren<Collider>();
    for (const float height : Heights) {
        Walk(height);
        for (const char* slot : {"head", "torso", "pants", "hands"}) {
            const SceneObject& part = *character.Find(slot);
            const std::shared_ptr<Mesh> posed = part.GetComponent<SkinnedMeshRenderer>()->Bake();
            const auto missed = std::ranges::count_if(posed->vertices, [&](const Vertex& vertex) {
                // Baked vertices are local to the part, so they are brought into world space
                // before being held against the colliders; 0.09 is the slack allowed.
                return std::ranges::none_of(colliders,
                                            [&](Collider* c) { return c->IsWithin(part.TransformPoint(vertex.position), 0.09f); });
            });
            EXPECT_EQ(missed, 0) << slot << " at height " << height;
        }
    }
}

TEST_F(CharacterRigTest, TheRagdollFallsFromEveryPoseInOnePieceAndComesToRest) {
    Spawn(R"({"position": [0, -1, 0], "BoxCollider": {"size": [60, 2, 60]}})");
    const std::vector<Rigidbody*> bones = character.GetComponentsInChildren<Rigidbody>();
    // Animator and physics must not drive the bones together: limp switches the animator off and
    // makes the bones dynamic, and otherwise the reverse.
    const auto letGo = [&](bool limp) {
        animator.SetEnabled(!limp);
        for (Rigidbody* bone : bones) bone->isKinematic = !limp;
    };
    for (const float height : Heights) {
        // The round before left the character limp, so it is given back to the animator before the
        // next pose.
        letGo(false);
        Walk(height);
        RunFrames(5);
        letGo(true);
        RunSeconds(4);
        EXPECT_LT(PlaceOf("Head").y, 0.65f) << height;
        // The joints must hold: the head stays within 0.03 of its 0.57 from the chest.
        EXPECT_NEAR(glm::distance(PlaceOf("Head"), PlaceOf("Chest")), 0.57f, 0.03f) << height;
        EXPECT_LT(glm::distance(PlaceOf("Chest"), character.Position()), 1.5f) << height;
        EXPECT_LT(glm::length(character.Find("Chest")->GetComponent<Rigidbody>()->Velocity()), 0.1f) << height;
    }
}

}  // namespace
}  // namespace Kestrane
