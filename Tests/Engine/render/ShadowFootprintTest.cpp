#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/render/passes/SunView.h"

namespace Kestrane {
namespace {

// A scope from head height down the length of the shadow box: at 30 metres it sees a strip under a metre wide.
const Viewpoint Scope{{0, 1.5f, 0}, Quat(), glm::perspective(3.5f * DegToRad, 0.46f, 0.2f, 1500.0f)};

TEST(ShadowFootprintTest, KeepsTheCastersWhoseShadowsTheCameraMaySee) {
    for (const Vec2& sunAngles : {Vec2(90, 0), Vec2(40, 70)}) {
        Lighting lighting;
        lighting.sunAngles = sunAngles;
        const ShadowFootprint footprint(Scope, lighting);
        // Four metres towards the sun from a point on the ground.
        const auto above = [&](Vec3 ground) { return Bounds{ground - lighting.SunDirection() * 4.0f, Vec3(0.5f)}; };
        const std::pair<Bounds, bool> cases[] = {
            {Bounds{{0, 0.5f, 30}, Vec3(1)}, true},  // in sight
            {above({0, 0, 30}), true},               // out of sight, over what is seen
            {above({0, 0, 55}), true},
            {above({6, 0, 30}), false},  // over ground to the side
            {above({-6, 0, 30}), false},
            {above({0, 0, -6}), false},  // behind the camera
        };
        for (const auto& [caster, kept] : cases)
            EXPECT_EQ(footprint.MayShade(caster), kept) << caster.center.x << ", " << caster.center.y << ", " << caster.center.z
                                                        << " under a sun at " << sunAngles.x << ", " << sunAngles.y;
    }
}

TEST(ShadowFootprintTest, AnEarlierSunViewAndAWiderFootprintServeWhileTheScopeTurnsALittle) {
    const Lighting lighting;
    const Vec2i mapSize(1024, 1536);
    const auto turned = [](float yaw) { return Viewpoint{Scope.position, Euler(0, yaw, 0), Scope.projection}; };
    const std::optional<Viewpoint> earlier = FitSunView(Scope, lighting, mapSize);
    const ShadowFootprint wider(Scope, lighting, 1.3f);
    ASSERT_TRUE(earlier);
    for (const auto& [yaw, serves] : {std::pair(0.2f, true), std::pair(-0.2f, true), std::pair(8.0f, false), std::pair(-8.0f, false)}) {
        EXPECT_EQ(FitSunView(turned(yaw), lighting, mapSize, earlier) == earlier, serves) << yaw;
        EXPECT_EQ(wider.Holds(ShadowFootprint(turned(yaw), lighting)), serves) << yaw;
    }
    EXPECT_FALSE(ShadowFootprint(Scope, lighting).Holds(wider));
}

TEST(ShadowFootprintTest, AFootprintWithRoomServesACameraThatStepsALittle) {
    // The scope stands in the shadow box, so the near corners of what it sees are where it stands: a step back, however short,
    // leaves a footprint that is only wider.
    const Lighting lighting;
    const ShadowFootprint roomy(Scope, lighting, 1.3f, 1);
    const auto stepped = [](Vec3 step) { return Viewpoint{Scope.position + step, Scope.rotation, Scope.projection}; };
    const std::pair<Vec3, bool> cases[] = {
        {{0, 0, -0.05f}, true}, {{0.6f, 0, 0}, true}, {{-0.4f, 0.5f, -0.8f}, true}, {{0, 0, -3}, false}, {{3, 0, 0}, false},
    };
    const ShadowFootprint widerOnly(Scope, lighting, 1.3f);
    for (const auto& [step, serves] : cases) {
        const ShadowFootprint after(stepped(step), lighting);
        EXPECT_EQ(roomy.Holds(after), serves) << step.x << ", " << step.y << ", " << step.z;
        EXPECT_FALSE(widerOnly.Holds(after)) << step.x << ", " << step.y << ", " << step.z;
    }
}

TEST(ShadowFootprintTest, AMovingCameraKeepsItsSunViewUntilANewOneWouldBeClearlySharperOrItNoLongerHoldsTheView) {
    const Lighting lighting;
    const Vec2i mapSize(1024, 1536);
    const float slack = 0.03f;
    const auto narrowed = [](float scale) {
        Viewpoint lens = Scope;
        lens.projection[0][0] /= scale;
        lens.projection[1][1] /= scale;
        return lens;
    };
    const std::optional<Viewpoint> earlier = FitSunView(Scope, lighting, mapSize);
    ASSERT_TRUE(earlier);

    // Narrow the lens until a new fit is a size sharper: the first such view differs from the earlier one by a hair.
    float scale = 1;
    while (scale > 0.5f && FitSunView(narrowed(scale), lighting, mapSize, earlier) == earlier) scale *= 0.998f;
    ASSERT_GT(scale, 0.5f);
    EXPECT_TRUE(FitSunView(narrowed(scale), lighting, mapSize, earlier, slack) == earlier);
    EXPECT_FALSE(FitSunView(narrowed(scale * 0.9f), lighting, mapSize, earlier, slack) == earlier);

    // Turned a hair more than the view holds, and clearly more.
    const auto turned = [](float yaw) { return Viewpoint{Scope.position, Euler(0, yaw, 0), Scope.projection}; };
    float yaw = 0;
    while (yaw < 8 && FitSunView(turned(yaw), lighting, mapSize, earlier) == earlier) yaw += 0.01f;
    ASSERT_LT(yaw, 8);
    EXPECT_TRUE(FitSunView(turned(yaw), lighting, mapSize, earlier, slack) == earlier);
    EXPECT_FALSE(FitSunView(turned(8), lighting, mapSize, earlier, slack) == earlier);
}

}  // namespace
}  // namespace Kestrane
