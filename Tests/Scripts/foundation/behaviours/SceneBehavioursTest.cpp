// The small behaviours that levels and screens may place on their objects: each does its one motion by the rules it promises.

#include <cmath>

#include "Engine/core/Time.h"
#include "Engine/physics/Rigidbody.h"
#include "Engine/platform/Input.h"
#include "Engine/render/Camera.h"
#include "Engine/render/Renderer.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Scripts/foundation/behaviours/CameraBehaviours.h"
#include "Scripts/foundation/behaviours/DeveloperTools.h"
#include "Scripts/foundation/behaviours/PhysicsBehaviours.h"
#include "Scripts/foundation/motion/DynamicTest.h"
#include "Scripts/foundation/motion/IdleAnimator.h"
#include "Scripts/foundation/shock_waves/ShockWave.h"
#include "Scripts/foundation/widgets/ImageWidgets.h"
#include "Scripts/foundation/widgets/LayoutWidgets.h"
#include "Scripts/match/hud/Motions.h"
#include "Tests/support/GameTest.h"

namespace Kestrane {
namespace {

struct SceneBehavioursTest : GameTest {};

// The parallax factors scale the reference position axis by axis: (2, 4, -6) times (0.5, 1, 0.25)
// gives (1, 4, -1.5). Rotation and field of view are taken over unscaled.
TEST_F(SceneBehavioursTest, FollowersTurnAndMoveWithTheCamera) {
    SceneObject& rig = Spawn(R"({"children": [
        {"name": "Reference", "position": [2, 4, -6], "rotation": [10, 30, 0], "Camera": {"fieldOfView": 40}},
        {"name": "Backdrop", "Camera": {"output": "OnDemand"}, "ParallaxCamera": {"_referenceCamera": "Reference", "_parallax": [0.5, 1, 0.25]}}
    ]})");
    SceneObject& billboard = Spawn(R"({"position": [2, 4, 4], "Billboard": {}})");
    SceneObject& turned = Spawn(R"({"position": [0, 1, 0], "RotatorToCamera": {}})");
    const Camera& camera = *rig.Find("Reference")->GetComponent<Camera>();
    RunFrames(2);

    const SceneObject& moved = *rig.Find("Backdrop");
    EXPECT_NEAR(glm::distance(moved.Position(), Vec3(1, 4, -1.5f)), 0, 1e-4f);
    EXPECT_NEAR(Angle(moved.Rotation(), camera.Object().Rotation()), 0, 0.01f);
    EXPECT_EQ(moved.GetComponent<Camera>()->fieldOfView, 40);
    // A billboard's face points at the camera, wherever the camera goes.
    EXPECT_NEAR(glm::dot(billboard.Forward(), glm::normalize(camera.Object().Position() - billboard.Position())), 1, 1e-4f);
    EXPECT_NEAR(Angle(turned.Rotation(), camera.Object().Rotation()), 0, 0.01f);
    rig.Find("Reference")->SetPosition({-8, 1, 4});
    rig.Find("Reference")->SetRotation(Euler(Vec3(0, -60, 0)));
    // One frame must be enough to follow the camera's jump, so the followers may not ease towards
    // it.
    RunFrames(1);
    EXPECT_NEAR(glm::dot(billboard.Forward(), glm::normalize(camera.Object().Position() - billboard.Position())), 1, 1e-4f);
    EXPECT_NEAR(Angle(turned.Rotation(), camera.Object().Rotation()), 0, 0.01f);
}

// The rotation is measured against a start pose, 90 degrees a second for half a second making 45.
// The waving and the water are checked against the clock itself, so their state depends on the
// present time and not on when they were spawned.
TEST_F(SceneBehavioursTest, SteadyMotionsAdvanceWithGameTime) {
    auto& turning = Spawn<ConstantRotation>(R"({"ConstantRotation": {"_speed": [0, 90, 0], "_randomOnStart": false}})");
    auto& waving = Spawn<ConstantWaving>(R"({"ConstantWaving": {"_amplitude": 0.2, "_frequency": 3, "_scale": 1.5}})");
    auto& water = Spawn<WaterScroller>(R"({"MeshRenderer": {}, "WaterScroller": {"scrollSpeed": 0.4}})");
    RunFrames(1);
    const Quat start = turning.Object().Rotation();
    RunSeconds(0.5);

    EXPECT_NEAR(Angle(start, turning.Object().Rotation()), 45, 0.5f);
    const float now = float(Time::Now());
    EXPECT_NEAR(waving.Object().LocalScale().x, 1.5f + 0.2f * std::sin(now * 3), 1e-4f);
    const Vec2 offset = water.GetComponent<Renderer>()->properties.textureOffset;
    EXPECT_NEAR(offset.y, now * 0.4f, 1e-4f);
    // The water also drifts sideways, at a tenth of its main speed.
    EXPECT_NEAR(offset.x, offset.y / 10, 1e-5f);
}

TEST_F(SceneBehavioursTest, AnIdleBreathSwingsBetweenTheModelsScaleAndItsAmplitudeUntilStopped) {
    auto& breath = Spawn<IdleScaleAnimator>(R"({"IdleScaleAnimator": {"isAutonomous": true, "amplitude": 1.2, "frequency": 1}})");
    const SceneObject& model = breath.Object();
    // Both start outside the expected range of 1 to 1.2, so the first frame replaces them.
    float smallest = 2, largest = 0;
    for (int frame = 0; frame < 150; ++frame) {
        RunFrames(1);
        smallest = std::min(smallest, model.LocalScale().x);
        largest = std::max(largest, model.LocalScale().x);
    }
    EXPECT_NEAR(smallest, 1, 0.01f);
    EXPECT_NEAR(largest, 1.2f, 0.01f);
    breath.Stop();
    // Stopping freezes the scale wherever the breath happens to be; it does not return to 1.
    const Vec3 stopped = model.LocalScale();
    RunSeconds(0.5);
    EXPECT_EQ(model.LocalScale(), stopped);
    breath.Play();
    RunSeconds(0.25);
    EXPECT_NE(model.LocalScale(), stopped) << "it breathes again";
}

// A yaw of 90 degrees turns forward from +z to +x, so W moves along x and A, to the left, along
// +z. Half a second at the normal speed of 10 gives the 5 metres expected for A.
TEST_F(SceneBehavioursTest, TheFlyCameraFliesWhereItLooksFasterWithShift) {
    SceneObject& camera = Spawn(R"({"rotation": [0, 90, 0], "CameraFreeflight": {"speedNormal": 10, "speedFast": 50}})");
    const auto fly = [&](std::initializer_list<Key> keys, double seconds) {
        const Vec3 start = camera.Position();
        for (const Key key : keys) InputFeed::KeyDown(key);
        // Key changes are fed first and the input frame is begun afterwards, both for pressing and
        // for releasing.
        InputFeed::BeginFrame();
        RunSeconds(seconds);
        InputFeed::ReleaseAll();
        InputFeed::BeginFrame();
        // Lets one frame pass with the keys up, so the next flight starts without them. Its
        // movement, if there is one, falls within the tolerance.
        RunFrames(1);
        return camera.Position() - start;
    };
    const Vec3 cruise = fly({Key::W}, 1), dash = fly({Key::W, Key::Shift}, 1);
    EXPECT_NEAR(cruise.x, 10, 0.5f) << "forward, turned a quarter to the right";
    EXPECT_NEAR(cruise.z, 0, 1e-3f);
    EXPECT_NEAR(dash.x, 50, 2.5f);
    EXPECT_NEAR(fly({Key::A}, 0.5).z, 5, 0.5f) << "left of a camera facing +x";
}

TEST_F(SceneBehavioursTest, TheDeveloperWalkerFallsToTheFloorWalksAndJumps) {
    // The box is 2 high and centred at -1, so its top is at height 0, where the walker is expected
    // to stand.
    Spawn(R"({"position": [0, -1, 0], "BoxCollider": {"size": [100, 2, 100]}})");
    SceneObject& walker = Spawn(R"({"position": [0, 3, 0], "CharacterController": {}, "CharacterMovement": {}})");
    RunSeconds(1.5);
    const float standing = walker.Position().y;
    EXPECT_NEAR(standing, 0, 0.1f) << "gravity brought it down to the floor, which held it";

    InputFeed::KeyDown(Key::W);
    InputFeed::BeginFrame();
    RunSeconds(1);
    InputFeed::ReleaseAll();
    InputFeed::BeginFrame();
    RunFrames(1);
    EXPECT_NEAR(walker.Position().z, 7, 0.5f) << "at its speed of 7 m/s";

    InputFeed::KeyDown(Key::Space);
    InputFeed::BeginFrame();
    // Space is down for a single frame, a tap. The height is then sampled frame by frame, because
    // the walker may have landed again by the end of the loop.
    RunFrames(1);
    InputFeed::ReleaseAll();
    InputFeed::BeginFrame();
    float highest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        highest = std::max(highest, walker.Position().y);
    }
    EXPECT_GT(highest, standing + 1) << "a jump";
}

// Space sends the target to a new pose, and each mode must bring the model there in position,
// scale and rotation within 5 seconds.
TEST_F(SceneBehavioursTest, TheMotionBenchBringsItsModelToEachNewTargetByTweenSpringOrDynamics) {
    for (const char* mode : {"Tween", "Spring", "Dynamic"}) {
        SceneObject& bench =
            Spawn(std::string(R"({"DynamicTest": {"model": "Model", "target": "Target", "positionDistribution": 3, "mode": ")") + mode +
                  R"("}, "children": [{"name": "Model"}, {"name": "Target"}]})");
        const SceneObject &model = *bench.Find("Model"), &target = *bench.Find("Target");
        RunFrames(1);
        InputFeed::KeyDown(Key::Space);
        InputFeed::BeginFrame();
        RunFrames(1);
        InputFeed::ReleaseAll();
        InputFeed::BeginFrame();
        // Without this check a target that never moved would let the comparisons below pass with
        // the model standing still. Position and scale are added up, so a change in either is
        // enough.
        ASSERT_GT(glm::distance(model.LocalPosition(), target.LocalPosition()) + glm::distance(model.LocalScale(), target.LocalScale()),
                  0.01f)
            << mode << ": the target moved away";
        RunSeconds(5);
        EXPECT_NEAR(glm::distance(model.LocalPosition(), target.LocalPosition()), 0, 0.02f) << mode;
        EXPECT_NEAR(glm::distance(model.LocalScale(), target.LocalScale()), 0, 0.02f) << mode;
        EXPECT_NEAR(Angle(model.Rotation(), target.Rotation()), 0, 1) << mode;
        // Input is shared by the whole scene, so the next mode's key press would reach a bench
        // left standing.
        bench.Destroy();
    }
}

TEST_F(SceneBehavioursTest, APushOnCallGoesAlongTheObjectsOwnForwardAsOftenAsItsChance) {
    // No spread and no gravity, so the push alone decides the velocity: 10 N s on 2 kg is 5 m/s,
    // and the quarter turn points forward along +x.
    auto& sure = Spawn<AddForceOnCall>(R"({"rotation": [0, 90, 0], "Rigidbody": {"mass": 2, "useGravity": false},
        "AddForceOnCall": {"m_chance": 100, "m_spread": 0, "m_strength": 10}})");
    auto& never = Spawn<AddForceOnCall>(R"({"Rigidbody": {"useGravity": false}, "AddForceOnCall": {"m_chance": 0}})");
    sure.AddForce();
    // Twenty tries, because a small chance taken for zero could slip through a single one.
    for (int i = 0; i < 20; ++i) never.AddForce();
    RunFrames(1);

    const Vec3 velocity = sure.GetComponent<Rigidbody>()->Velocity();
    EXPECT_NEAR(glm::distance(velocity, Vec3(5, 0, 0)), 0, 0.05f) << "10 N s on 2 kg, along the turned forward";
    EXPECT_EQ(never.GetComponent<Rigidbody>()->Velocity(), Vec3(0));
}

TEST_F(SceneBehavioursTest, AJointFixerPutsItsBodyBackAtItsAnchorWhenItComesBack) {
    SceneObject& rig = Spawn(R"({"children": [
        {"name": "Base", "position": [0, 5, 0], "Rigidbody": {"isKinematic": true}},
        {"name": "Sign", "active": false, "position": [0, 4, 0], "rotation": [0, 30, 0], "Rigidbody": {"useGravity": false},
         "FixedJoint": {"connectedBody": "Base"}, "JointFixer": {"_savePosition": false}}
    ]})");
    SceneObject &base = *rig.Find("Base"), &sign = *rig.Find("Sign");
    // The first activation has to happen with both objects still in their authored places, since
    // the offset of one metre below the base is learned here.
    sign.SetActive(true);  // Takes its present place as the authored one.
    sign.SetActive(false);
    base.SetPosition({3, 5, 0});
    // The sign is put far off and tilted while inactive, so the right pose can come only from the
    // fixer.
    sign.SetPosition({-9, 0, 2});
    sign.SetRotation(Euler(0, 0, 80));
    // No frame runs after this, so the body must be back in place when SetActive returns. The base
    // now stands at (3, 5, 0), which puts the sign at (3, 4, 0).
    sign.SetActive(true);

    EXPECT_NEAR(glm::distance(sign.Position(), Vec3(3, 4, 0)), 0, 1e-3f) << "one metre under the base, wherever the base went";
    EXPECT_NEAR(Angle(sign.LocalRotation(), Euler(0, 30, 0)), 0, 0.01f);
}

// The crate lies on the x axis and the sign on the z axis, both 20 from the source. A push
// straight away from the source therefore has no y or z part on the crate.
TEST_F(SceneBehavioursTest, AShockWavePushesABodyAwayAndPunchesAModelThatComesBack) {
    auto& source = Spawn<ShockWaveSource>(R"({"ShockWaveSource": {"defaultSWSourcePreset": {"impactCurve": 1}},
        "ShockWaveController": {"shockWaveSources": ["."], "shockWaveListeners": ["Crate", "Sign"]}, "children": [
        {"name": "Crate", "position": [20, 0, 0], "Rigidbody": {"useGravity": false},
         "AddForceSWListener": {"listenerRigidbody": ".", "swImpactPreset": {}}},
        {"name": "Sign", "position": [0, 0, 20], "children": [{"name": "Model"}],
         "PositionShakerSWListener": {"impactedModel": "Model", "punchDuration": 0.5, "swImpactPreset": {}}}
    ]})");
    SceneObject& crate = *source.Object().Find("Crate");
    SceneObject& model = *source.Object().Find("Sign/Model");
    RunFrames();
    source.InvokeShock();
    bool punched = false;
    for (int frame = 0; frame < 180; ++frame) {
        RunFrames(1);
        // Remembers a displacement in any frame, because the model is back at its start by the
        // time the loop ends.
        punched = punched || model.LocalPosition() != Vec3(0);
    }
    const Vec3 push = crate.GetComponent<Rigidbody>()->Velocity();
    EXPECT_GT(push.x, 0) << "away from the source";
    EXPECT_NEAR(push.y, 0, 1e-4f);
    EXPECT_NEAR(push.z, 0, 1e-4f);
    EXPECT_TRUE(punched);
    // An exact comparison: the punch must end on the start position itself, or repeated waves
    // would let the model creep away.
    EXPECT_EQ(model.LocalPosition(), Vec3(0)) << "the punch ends where the model started";
}

TEST_F(SceneBehavioursTest, AWobbleStaysWithinItsMagnitudeOfWhereItStarted) {
    SceneObject& canvas = Spawn(R"({"Canvas": {}})");
    auto& wobble = Spawn<OrbitalRotation2D>(
        R"({"RectTransform": {"pos": [100, 50], "size": 40}, "OrbitalRotation2D": {"_time": 0.3, "_delay": 0, "_magnitude": 8}})", &canvas);
    RectTransform& rectangle = RectTransform::Of(wobble.Object());
    float farthest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames(1);
        farthest = std::max(farthest, glm::distance(rectangle.AnchoredPosition(), Vec2(100, 50)));
    }
    // The lower bound proves that it moves at all; the upper one is the magnitude of 8 with a
    // little room for rounding.
    EXPECT_GT(farthest, 0.5f);
    EXPECT_LE(farthest, 8.001f);
}

// An alpha of hex 80 is 128 / 255, about 0.5, and must survive each new tint, so only the colour
// channels may change.
TEST_F(SceneBehavioursTest, AFlameTakesAFreshTintEachTimeItLightsAndKeepsItsOpacity) {
    SceneObject& canvas = Spawn(R"({"Canvas": {}})");
    auto& flame = Spawn<Image>(R"({"Image": {"color": "#FFFFFF80"}, "FlameUIRandomSeed": {}})", &canvas);
    // Starts with the tint from the first activation, so the first relighting already has
    // something to differ from.
    std::vector<Color> tints{flame.GetColor()};
    for (int lit = 0; lit < 3; ++lit) {
        flame.Object().SetActive(false);
        flame.Object().SetActive(true);
        tints.push_back(flame.GetColor());
    }
    for (size_t i = 1; i < tints.size(); ++i) {
        EXPECT_NE(tints[i], tints[i - 1]);
        EXPECT_NEAR(tints[i].a, 0.5f, 0.01f);
    }
}

}  // namespace
}  // namespace Kestrane
