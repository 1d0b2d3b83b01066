/*
 * Spawns small scenes from JSON, lets the physics run and compares the outcome with figures worked
 * out by hand. Step simulates directly, one fixed step after another, while RunSeconds and
 * RunFrames go through frames and so also exercise automatic simulation and interpolation. Queries
 * are checked against the same colliders, and collision and trigger events are collected as text
 * so that their order counts too.
 */
#include <set>

#include "Engine/physics/CharacterController.h"
#include "Engine/physics/Joint.h"
#include "Engine/physics/PhysicsWorld.h"
#include "Tests/support/EngineTest.h"

namespace Kestrane {
namespace {

// A macro rather than a function, so that a failure is reported at the line of the test that used
// it.
#define EXPECT_AT(actual, x, y, z, tolerance) EXPECT_LT(glm::distance(actual, Vec3(x, y, z)), tolerance) << ToJson(actual).Dump()

struct Witness : Component, ICollisionListener, ITriggerListener {
    // Events are appended in the order they arrive, so one comparison checks names, order and
    // number together.
    std::string heard;

    void OnCollisionEnter(const Collision& collision) override { heard += "hit " + collision.collider.Name() + ";"; }
    void OnTriggerEnter(Collider& other) override { heard += "enter " + other.Name() + ";"; }
    void OnTriggerExit(Collider& other) override { heard += "exit " + other.Name() + ";"; }
};

class PhysicsTest : public EngineTest {
protected:
    static constexpr LayerMask All = LayerMask::Everything();

    void AddGround() { Spawn(R"({"name": "Ground", "position": [0, -1, 0], "BoxCollider": {"size": [100, 2, 100]}})"); }
    // Works with automatic simulation switched off as well, since it does not depend on frames.
    void Step(int steps) {
        for (int i = 0; i < steps; ++i) Physics::Simulate(Time::FixedDelta);
    }
};

TEST_F(PhysicsTest, QueriesFindTheNearestOfEveryShapeStraightAfterInstantiation) {
    Spawn(R"({"children": [
        {"name": "Hull", "position": [0, 0, 12], "rotation": [0, 45, 0], "MeshCollider": {"mesh": "Cube"}},
        {"name": "Capsule", "position": [0, 0, 9], "CapsuleCollider": {"direction": "Z"}},
        {"name": "Box", "position": [0, 0, 3], "scale": 2, "BoxCollider": {}},
        {"name": "Sphere", "position": [0, 0, 6], "layer": "Props", "SphereCollider": {"isTrigger": true}}]})");
    std::array<RaycastHit, 4> hits;
    // No step has run since the spawn, so the colliders must be known to queries at once.
    ASSERT_EQ(Physics::SphereCast({}, 0.1f, 20, All, hits), 4);
    // Each distance is that of the near surface less the cast radius of 0.1. The box begins at 3 -
    // 1 = 2, the sphere at 5.5, the capsule at 9 - 1 = 8, and the turned cube shows an edge at 12
    // - sqrt(0.5).
    const float expected[] = {1.9f, 5.4f, 7.9f, 11.9f - std::sqrt(0.5f)};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(hits[i].distance, expected[i], 1e-3) << hits[i].collider->Name();
    EXPECT_AT(hits[0].point, 0, 0, 2, 1e-3);
    EXPECT_AT(hits[0].normal, 0, 0, -1, 1e-3);

    // There is room for two hits only, and the sphere is a trigger and passed over, so the second
    // nearest is the capsule.
    ASSERT_EQ(Physics::Raycast({}, Infinity, All, std::span(hits).first(2), Triggers::Ignore), 2);
    EXPECT_EQ(hits[1].collider->Name(), "Capsule");
    EXPECT_EQ(Physics::Raycast({}, 20, LayerMask::Of({"Props"}))->collider->Name(), "Sphere");
    // A cast that starts inside a collider reports it at distance zero.
    EXPECT_EQ(Physics::SphereCast({{0, 0, 3}}, 0.1f, 20, All)->distance, 0);
    // The box ends at x = 1 and the cast reaches in to 1.01, so it just misses.
    EXPECT_FALSE(Physics::SphereCast({{1.11f, 0, 0}}, 0.1f, 20, All));
    EXPECT_FALSE(Physics::Raycast({}, 1.9f, All));

    std::array<Collider*, 2> found;
    // The radius takes in all four colliders but the buffer holds two, which must be the nearest:
    // the sphere 0.6 away, then the capsule 0.9 away.
    ASSERT_EQ(Physics::OverlapSphere({0, 0, 7.1f}, 10, All, found), 2);
    EXPECT_EQ(found[0]->Name() + found[1]->Name(), "SphereCapsule");

    // The distances that come with an overlap are those of the closest points, to the bit, and the reach is that of `IsWithin`.
    const Vec3 centre{0.3f, 0.2f, 7.1f};
    // From this centre the sphere is about 0.66 away, the capsule 0.95, the box 3.1 and the hull
    // 4.20. The radii thus reach none, two, three, three, four and four of them, with 4.15 and 4.3
    // on either side of the hull's edge.
    for (const float radius : {0.5f, 1.0f, 3.5f, 4.15f, 4.3f, 6.0f}) {
        std::set<std::string> within, overlapped;
        for (const Collider* collider : PhysicsWorld::Get().Colliders())
            if (collider->IsWithin(centre, radius)) within.insert(collider->Name());
        float last = 0;
        for (const OverlapHit& hit : Physics::OverlapSphereWithDistances(centre, radius, All)) {
            overlapped.insert(hit.collider->Name());
            EXPECT_EQ(hit.distance, glm::distance(centre, hit.collider->ClosestPoint(centre))) << hit.collider->Name();
            // The exchange yields the previous hit's distance and stores this one, so the hits
            // must come nearest first.
            EXPECT_GE(hit.distance, std::exchange(last, hit.distance));
        }
        EXPECT_EQ(overlapped, within) << "radius " << radius;
    }
}

TEST_F(PhysicsTest, AnAnimatedBoneIsFoundAndSetsOffTriggersButWakesNothing) {
    SceneObject& hips =
        Spawn(R"({"children": [{"name": "Bone", "position": [2, 0, 0], "Rigidbody": {"isKinematic": true}, "SphereCollider": {}}]})");
    auto& zone = Spawn(R"({"position": [0, 0, -2.8], "BoxCollider": {"isTrigger": true}})").AddComponent<Witness>();
    auto& prop = Spawn<Rigidbody>(R"({"position": [0.8, 0, -2], "Rigidbody": {}, "BoxCollider": {}})");
    prop.Object().SetLayer(LayerIndex("Props"));
    // The sleeping prop overlaps the zone too. The mask leaves its layer out, so the zone hears of
    // the bone alone.
    zone.GetComponent<Collider>()->SetTrigger(true, LayerMask::Of({"Default"}));
    // Asleep, the prop does not fall, and it would start to if anything woke it.
    prop.Sleep();
    Step(2);

    // Turning the parent swings the bone from x = 2 to z = -2, where it overlaps both the zone and
    // the prop.
    hips.SetLocalEuler({0, 90, 0});
    // Asked before the next step, so the query itself must take in the moved parent. The ray
    // passes beside the prop, which begins at x = 0.3, and the zone, which begins at z = -2.3.
    EXPECT_EQ(Physics::SphereCast({{0, 5, -2}, Axis::Down}, 0.1f, 10, All)->rigidbody->Name(), "Bone");
    Step(3);
    hips.SetLocalEuler({0, 0, 0});
    Step(3);
    EXPECT_EQ(zone.heard, "enter Bone;exit Bone;");
    EXPECT_TRUE(prop.IsSleeping());
}

TEST_F(PhysicsTest, ForceModesScaleByMassAndStep) {
    // The speeds expected of a push of 10 on a mass of 2 with a step of 0.02 s: 10 / 2 * 0.02 =
    // 0.1, 10 * 0.02 = 0.2, 10 / 2 = 5, and 10.
    const std::pair<ForceMode, float> cases[] = {
        {ForceMode::Force, 0.1f}, {ForceMode::Acceleration, 0.2f}, {ForceMode::Impulse, 5}, {ForceMode::VelocityChange, 10}};
    for (const auto& [mode, speed] : cases) {
        auto& body = Spawn<Rigidbody>(R"({"Rigidbody": {"mass": 2, "useGravity": false, "constraints": "FreezePositionY"}})");
        body.AddForce({10, 10, 0}, mode);
        // The push acts in the first step only. Ten steps last 0.2 s, and the frozen axis must
        // swallow the upward half of the push.
        Step(10);
        EXPECT_AT(body.Object().Position(), speed * 0.2f, 0, 0, 1e-4);
    }
}

TEST_F(PhysicsTest, ABodyLandsSleepsAndFallsAgainWhenMovedOrUndermined) {
    AddGround();
    // The table's top is at y = 1 and the ground's at y = 0, so a cube of side 1 rests at 1.5 and
    // later at 0.5.
    SceneObject& table = Spawn(R"({"name": "Table", "position": [0, 0.5, 0], "BoxCollider": {"size": [3, 1, 3]}})");
    auto& body = Spawn<Rigidbody>(R"({"position": [0, 2, 0], "Rigidbody": {}, "MeshCollider": {"mesh": "Cube"}})");
    auto& witness = body.Object().AddComponent<Witness>();
    RunSeconds(3);
    EXPECT_AT(body.Position(), 0, 1.5f, 0, 0.05);
    EXPECT_TRUE(body.IsSleeping());
    EXPECT_TRUE(witness.heard.starts_with("hit Table;"));

    // The body is asleep by now. Unless losing its support wakes it, it stays hanging at 1.5.
    table.SetActive(false);
    RunSeconds(3);
    EXPECT_AT(body.Position(), 0, 0.5f, 0, 0.08);

    body.Object().SetPosition({5, 3, 0});
    Physics::SetAutoSimulation(false);
    // Frames pass but nothing is simulated, so the body stays in the air where it was put.
    RunSeconds(1);
    EXPECT_AT(body.Position(), 5, 3, 0, 1e-5);
    Step(150);
    EXPECT_AT(body.Position(), 5, 0.5f, 0, 0.1);
}

TEST_F(PhysicsTest, AChildGivenItsOwnBodyLeavesTheCompound) {
    auto& body = Spawn<Rigidbody>(R"({"Rigidbody": {"useGravity": false}, "BoxCollider": {},
                                      "children": [{"name": "Lid", "position": [2, 0, 0], "BoxCollider": {}}]})");
    // Two equal boxes at x = 0 and x = 2 balance at x = 1. Once the lid has its own body, the
    // centre returns to the first box.
    EXPECT_AT(body.WorldCenterOfMass(), 1, 0, 0, 1e-4);
    SceneObject& lid = *body.Object().Find("Lid");
    auto& own = lid.AddComponent<Rigidbody>();
    own.useGravity = false;
    body.SetVelocity({0, 1, 0});
    Step(50);
    EXPECT_EQ(lid.GetComponent<Collider>()->AttachedRigidbody(), &own);
    EXPECT_AT(body.WorldCenterOfMass(), 0, 1, 0, 1e-3);
    // Still a child in the scene, the lid must not be carried along by its parent's movement.
    EXPECT_AT(lid.Position(), 2, 0, 0, 1e-3);
}

TEST_F(PhysicsTest, AnInterpolatedBodyMovesEvenlyEveryFrame) {
    auto& body = Spawn<Rigidbody>(R"({"Rigidbody": {"useGravity": false, "interpolate": true}})");
    body.SetVelocity({6, 0, 0});
    // A frame now covers 0.4 / 60 s, a third of a fixed step, and the body should advance 6 * 0.4
    // / 60 = 0.04. Without interpolation it would stand still for two frames and jump 0.12 in the
    // third.
    Time::SetScale(0.4f);
    RunFrames(10);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = body.Object().Position().x;
        RunFrames();
        EXPECT_NEAR(body.Object().Position().x - before, 0.04f, 1e-3);
    }
}

TEST_F(PhysicsTest, ADrivenBodyCarriesWhatRestsOnIt) {
    auto& deck = Spawn<Rigidbody>(R"({"Rigidbody": {"isKinematic": true}, "BoxCollider": {"size": [4, 1, 4]}})");
    auto& load = Spawn<Rigidbody>(R"({"position": [0, 1, 0], "Rigidbody": {}, "BoxCollider": {}})");
    // Lets the load settle on the deck before the deck sets off.
    Step(100);
    for (int i = 0; i < 200; ++i) {
        // The target is set anew before each step: 200 moves of 0.01 make 2. The load is never
        // moved itself and follows by its contact with the deck.
        deck.MovePosition(deck.Position() + Vec3(0.01f, 0, 0));
        Step(1);
    }
    EXPECT_AT(deck.Object().Position(), 2, 0, 0, 1e-3);
    EXPECT_AT(load.Position(), 2, 1, 0, 0.08);
}

TEST_F(PhysicsTest, AJointBreaksAtItsLimitsAndNotBelow) {
    // 10 kg held 0.5 m from its centre: 98 N and 49 N m.
    const std::tuple<float, float, bool> cases[] = {{105, 55, false}, {90, Infinity, true}, {Infinity, 44, true}};
    // The first pair of limits lies above both loads. The others put one limit below its load and
    // leave the other infinite, so each is shown to break the joint by itself.
    for (const auto& [force, torque, breaks] : cases) {
        auto& joint = Spawn<Joint>(R"({"Rigidbody": {"mass": 10}, "BoxCollider": {}, "FixedJoint": {"anchor": [0.5, 0, 0]}})");
        SceneObject& weight = joint.Object();
        joint.breakForce = force;
        joint.breakTorque = torque;
        int broken = 0;
        joint.OnBreak.Subscribe(weight, [&] { ++broken; });
        RunSeconds(1);
        EXPECT_EQ(broken, int(breaks)) << force << " " << torque;
        EXPECT_EQ(weight.Position().y < -0.05f, breaks);
        // The next weight is spawned in the same place and would collide with this one.
        weight.SetActive(false);
    }
}

TEST_F(PhysicsTest, AProjectedJointHoldsAHeavyChainWhereTheSolverAloneLetsItSag) {
    // Ten heavy links hanging sideways off a wall: the solver gives way at every joint, and the far end droops.
    for (const bool projected : {false, true}) {
        SceneObject& chain = Spawn(R"({"name": "Chain", "Rigidbody": {"isKinematic": true}, "BoxCollider": {}})");
        Rigidbody* previous = chain.GetComponent<Rigidbody>();
        // Links 0.9 wide stand 1 apart, so neighbours do not touch and the joints alone hold them
        // up. Each anchor lies halfway to the link before.
        for (int link = 1; link <= 10; ++link) {
            // Doubled braces are the JSON's own, escaped for fmt. The single pairs take the link's
            // position and the projection flag, which prints as true or false.
            auto& joint = Spawn<Joint>(fmt::format(
                R"({{"position": [{}, 0, 0], "layer": "Props", "Rigidbody": {{"mass": 200}}, "BoxCollider": {{"size": [0.9, 0.9, 0.9]}},
                    "FixedJoint": {{"anchor": [-0.5, 0, 0], "projection": {}, "projectionDistance": 0.001, "projectionAngle": 0.1}}}})",
                link, projected));
            joint.SetConnectedBody(previous);
            previous = joint.GetComponent<Rigidbody>();
        }
        RunSeconds(2);
        // After the loop this is the last link, which started at y = 0.
        const float droop = -previous->Position().y;
        if (projected)
            EXPECT_LT(droop, 0.02f);
        else
            EXPECT_GT(droop, 0.02f) << "the chain is too stiff to show what projection does";
        chain.SetActive(false);
        // The links are objects of their own and not children of the chain's first body, so they
        // have to be switched off one by one before the next round.
        for (Rigidbody* body : FindAllInScenes<Rigidbody>()) body->Object().SetActive(false);
    }
}

TEST_F(PhysicsTest, ACharacterJointStopsAtItsTwistLimits) {
    // Left free, 3 rad/s over 60 steps of 0.02 s would turn the limb by some 200 degrees either
    // way, far beyond both limits.
    for (const auto& [spin, limit] : {std::pair(3.0f, 70.0f), std::pair(-3.0f, -20.0f)}) {
        auto& limb = Spawn<Rigidbody>(R"({"Rigidbody": {"useGravity": false}, "CharacterJoint": {"axis": [0, 0, 1]}})");
        limb.SetAngularVelocity({0, 0, spin});
        Step(60);
        EXPECT_LT(Angle(limb.Rotation(), AngleAxis(limit, Axis::Forward)), 5);
    }
}

TEST_F(PhysicsTest, ARagdollComesToRestInOnePiece) {
    AddGround();
    // Writes the JSON of one limb, whose capsule hangs below its origin, so that it turns about
    // its upper end. The joint finds the other body by name.
    const auto limb = [](std::string name, float x, float y, std::string parent, std::string child = "") {
        return fmt::format(R"({{"name": "{}", "position": [{}, {}, 0], "Rigidbody": {{"mass": 3, "angularDrag": 2, "interpolate": true}},
            "CapsuleCollider": {{"radius": 0.08, "height": 0.42, "center": [0, -0.2, 0]}},
            "CharacterJoint": {{"connectedBody": "{}"}}, "children": [{}]}})",
                           name, x, y, parent, child);
    };
    // The lower limb is nested in the upper one, 0.4 below it, and jointed to it rather than to
    // the chest.
    const auto twoLimbs = [&](std::string name, float x, float y) { return limb(name, x, y, "Chest", limb(name + "End", 0, -0.4f, name)); };
    SceneObject& chest = Spawn(fmt::format(
        R"({{"name": "Chest", "layer": "Player", "position": [0, 1.2, 0], "Rigidbody": {{"mass": 12, "interpolate": true}},
             "BoxCollider": {{"size": [0.4, 0.6, 0.25]}}, "children": [{}, {}, {}, {}]}})",
        twoLimbs("LegL", -0.1f, -0.3f), twoLimbs("LegR", 0.1f, -0.3f), twoLimbs("ArmL", -0.28f, 0.28f), twoLimbs("ArmR", 0.28f, 0.28f)));
    chest.GetComponent<Rigidbody>()->AddForce({20, 60, 50}, ForceMode::Impulse);
    RunSeconds(6);
    for (Rigidbody* bone : chest.GetComponentsInChildren<Rigidbody>()) {
        EXPECT_TRUE(bone->IsSleeping()) << bone->Name() << " moves at " << glm::length(bone->Velocity()) << ", turns at "
                                        << glm::length(bone->AngularVelocity());
        // Allows heights from 0.02 to 0.38: lying on the floor, neither sunk through it nor
        // propped up.
        EXPECT_NEAR(bone->WorldCenterOfMass().y, 0.2f, 0.18f) << bone->Name();
    }
    // The position is relative to the upper limb, so it still reads 0.4 below if the joint has
    // held together.
    EXPECT_AT(chest.Find("LegLEnd")->LocalPosition(), 0, -0.4f, 0, 0.02);
}

TEST_F(PhysicsTest, ACharacterControllerSlidesAlongFloorAndWall) {
    AddGround();
    Spawn(R"({"position": [2.5, 0, 0], "BoxCollider": {"size": [1, 10, 100]}})");
    auto& walker = Spawn<CharacterController>(R"({"position": [0, 1, 0], "CharacterController": {}})");
    for (int i = 0; i < 30; ++i) walker.Move({0.1f, -0.1f, 0.1f});
    EXPECT_TRUE(walker.IsGrounded());
    // The moves add up to x = 3 and z = 3. The wall's face at x = 2 stops the walker half a unit
    // short of it, while z goes on unhindered, and the floor stops the descent at 0.
    EXPECT_AT(walker.Object().Position(), 1.5f, 0, 3, 0.03);
}

}  // namespace
}  // namespace Kestrane
