// The small behaviours that levels and screens may place on their objects: each does its one motion by the rules it promises.

#include <cmath>

#include "Engine/core/Time.h"
#include "Engine/physics/Rigidbody.h"
#include "Engine/render/Camera.h"
#include "Engine/render/Renderer.h"
#include "Engine/ui/RectTransform.h"
#include "Scripts/foundation/behaviours/CameraBehaviours.h"
#include "Scripts/foundation/behaviours/PhysicsBehaviours.h"
#include "Scripts/foundation/widgets/LayoutWidgets.h"
#include "Scripts/match/hud/Motions.h"
#include "Tests/support/GameTest.h"

namespace Kestrane {
namespace {

struct SceneBehavioursTest : GameTest {};

TEST_F(SceneBehavioursTest, FollowersTurnAndMoveWithTheCamera) {
    SceneObject& rig = Spawn(R"({"children": [
        {"name": "Reference", "position": [2, 4, -6], "rotation": [10, 30, 0], "Camera": {"fieldOfView": 40}},
        {"name": "Backdrop", "Camera": {"output": "OnDemand"}, "ParallaxCamera": {"_referenceCamera": "Reference", "_parallax": [0.5, 1, 0.25]}}
    ]})");
    SceneObject& billboard = Spawn(R"({"position": [2, 4, 4], "Billboard": {}})");
    const Camera& camera = *rig.Find("Reference")->GetComponent<Camera>();
    RunFrames(2);

    const SceneObject& moved = *rig.Find("Backdrop");
    EXPECT_NEAR(glm::distance(moved.Position(), Vec3(1, 4, -1.5f)), 0, 1e-4f);
    EXPECT_NEAR(Angle(moved.Rotation(), camera.Object().Rotation()), 0, 0.01f);
    EXPECT_EQ(moved.GetComponent<Camera>()->fieldOfView, 40);
    // A billboard's face points at the camera, wherever the camera goes.
    EXPECT_NEAR(glm::dot(billboard.Forward(), glm::normalize(camera.Object().Position() - billboard.Position())), 1, 1e-4f);
    rig.Find("Reference")->SetPosition({-8, 1, 4});
    RunFrames(1);
    EXPECT_NEAR(glm::dot(billboard.Forward(), glm::normalize(camera.Object().Position() - billboard.Position())), 1, 1e-4f);
}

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
    EXPECT_NEAR(offset.x, offset.y / 10, 1e-5f);
}

TEST_F(SceneBehavioursTest, APushOnCallGoesAlongTheObjectsOwnForwardAsOftenAsItsChance) {
    auto& sure = Spawn<AddForceOnCall>(R"({"rotation": [0, 90, 0], "Rigidbody": {"mass": 2, "useGravity": false},
        "AddForceOnCall": {"m_chance": 100, "m_spread": 0, "m_strength": 10}})");
    auto& never = Spawn<AddForceOnCall>(R"({"Rigidbody": {"useGravity": false}, "AddForceOnCall": {"m_chance": 0}})");
    sure.AddForce();
    for (int i = 0; i < 20; ++i) never.AddForce();
    RunFrames(1);

    const Vec3 velocity = sure.GetComponent<Rigidbody>()->Velocity();
    EXPECT_NEAR(glm::distance(velocity, Vec3(5, 0, 0)), 0, 0.05f) << "10 N s on 2 kg, along the turned forward";
    EXPECT_EQ(never.GetComponent<Rigidbody>()->Velocity(), Vec3(0));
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
    EXPECT_GT(farthest, 0.5f);
    EXPECT_LE(farthest, 8.001f);
}

}  // namespace
}  // namespace Kestrane
