/*
 * Switches virtual cameras on and off in a small stage and checks where the brain's own object
 * ends up. The default blend is linear and lasts one second, so the x position tells how far a
 * blend has come.
 */
#include "Engine/animation/CameraBrain.h"

#include "Tests/support/EngineTest.h"

namespace Kestrane {
namespace {

class CameraBrainTest : public EngineTest {
protected:
    float ViewX() const { return brain.Object().Position().x; }

    // Must be declared before `brain`, whose initializer searches it.
    SceneObject& stage = Spawn(R"({"children": [
        {"name": "Screen", "CameraBrain": {"defaultBlend": {"duration": 1, "ease": "Linear"}}, "CameraImpulseSource": {}},
        {"name": "Near", "VirtualCamera": {}},
        {"name": "Far", "active": false, "position": [10, 0, 0], "VirtualCamera": {}},
        {"name": "Runner", "position": [0, 0, 5], "rotation": [0, 90, 0]},
        {"name": "Chase", "active": false,
         "VirtualCamera": {"follow": "Runner", "lookAt": "Runner", "followOffset": [0, 0, -2], "priority": 1, "blendIn": {"duration": 0}}}]})");
    CameraBrain& brain = *stage.GetComponentInChildren<CameraBrain>();
};

TEST_F(CameraBrainTest, BlendsToTheNewestCameraAndTheBlendCanBeClearedAndRestored) {
    // Lets `Near` become the current view first, so that `Far` is blended to from x = 0.
    RunFrames();
    stage.Find("Far")->SetActive(true);
    RunSeconds(0.25);
    EXPECT_NEAR(ViewX(), 2.5f, 1e-3f);

    const std::optional<CameraBlend> kept = brain.ActiveBlend();
    brain.SetActiveBlend({});
    RunFrames();
    EXPECT_EQ(ViewX(), 10);
    // The kept blend resumes at a quarter, not at the start: another 0.25 seconds bring it to
    // half, x = 5.
    brain.SetActiveBlend(kept);
    RunSeconds(0.25);
    EXPECT_NEAR(ViewX(), 5, 1e-3f);

    // The way back starts from the view at 5, not from `Far` at 10, so half a second leaves 2.5.
    stage.Find("Far")->SetActive(false);
    RunSeconds(0.5);
    EXPECT_NEAR(ViewX(), 2.5f, 1e-3f);
}

TEST_F(CameraBrainTest, PriorityWinsAndFollowsItsTarget) {
    stage.Find("Chase")->SetActive(true);
    // `Far` is newer but has the lower priority. The runner faces +x, so an offset of -2 along its
    // forward axis puts the camera at (-2, 0, 5), at once because its blend lasts 0 seconds.
    stage.Find("Far")->SetActive(true);
    RunFrames();
    EXPECT_LT(glm::distance(brain.Object().Position(), Vec3(-2, 0, 5)), 1e-4f);
    EXPECT_LT(glm::distance(brain.Object().Forward(), Axis::Right), 1e-4f);
}

TEST_F(CameraBrainTest, AnImpulseDiesAway) {
    brain.GetComponent<CameraImpulseSource>()->GenerateImpulse(1);
    RunFrames();
    EXPECT_GT(Angle(brain.Object().Forward(), Axis::Forward), 1);
    RunSeconds(1);
    EXPECT_EQ(brain.Object().Forward(), Axis::Forward);
}

}  // namespace
}  // namespace Kestrane
