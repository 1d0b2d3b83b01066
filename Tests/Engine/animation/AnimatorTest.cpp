/*
 * Spawns animators from JSON graphs, steps simulated time and checks what the scene shows. The
 * fixture builds two kinds: one whose keys drive its own object and a child, and a skinned
 * character with a blended walk and a masked arm layer. Expected numbers follow from elapsed time,
 * so the order of the run calls matters: each check builds on the time already spent in its test.
 */
#include "Engine/animation/Animator.h"

#include "Engine/animation/VirtualCamera.h"
#include "Tests/support/EngineTest.h"

namespace Kestrane {
namespace {

class AnimatorTest : public EngineTest {
protected:
    // Wraps a graph in an object with one child, `Part`, so that key paths such as
    // `Part:position.y` have something to find.
    Animator& SpawnKeyed(const std::string& graph) {
        return Spawn<Animator>(R"({"Animator": {"graph": )" + graph + R"(}, "children": [{"name": "Part", "VirtualCamera": {}}]})");
    }
    // The object is turned 90 degrees, so walking forward moves it along +x. The `Arms` layer
    // starts at weight 0 and leaves the pose alone until a test raises it.
    Animator& SpawnWalker() {
        return Spawn<Animator>(R"({"use": "Models/Characters/Character.glb", "rotation": [0, 90, 0], "Animator": {"graph": {
            "models": ["Models/Characters/Character.glb"], "rootMotion": "Root", "parameters": {"Height": 1, "Speed": 2},
            "states": {"Walk": {"clip": {"by": "Height", "blend": [[0.25, "Move25"], [1, "Move100"]]}, "loop": true, "speedParameter": "Speed"}},
            "layers": [{"name": "Arms", "weight": 0, "mask": ["LeftShoulder"], "states": {"Victory": {}}}]}}})");
    }
};

TEST_F(AnimatorTest, DrivesPosesAndFieldsAndGivesThemBack) {
    Animator& animator = SpawnKeyed(R"({"states": {
        "Show": {"keys": {"Part:position.y": [[0, 0], [1, 4, "Linear"]], "Part:VirtualCamera.fieldOfView": [[0, 10], [1, 20]],
                          "Part:active": [[0, true], [0.75, false]]}, "next": "Idle"},
        "Idle": {}}})");
    SceneObject& part = animator.Object().Child(0);
    // Halfway through, the linear key gives 4 * 0.5 = 2 and the view angle lies midway between 10
    // and 20. The switch at 0.75 has not been reached.
    RunSeconds(0.5);
    EXPECT_NEAR(part.LocalPosition().y, 2, 1e-3f);
    EXPECT_NEAR(part.GetComponent<VirtualCamera>()->fieldOfView, 15, 1e-3f);
    EXPECT_TRUE(part.IsActiveSelf());
    RunSeconds(0.3);
    EXPECT_FALSE(part.IsActiveSelf());

    // At 1.1 seconds `Show` is over. `Idle` keys nothing, so the child is active again and the
    // view angle returns to its unanimated 60.
    RunSeconds(0.3);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_TRUE(part.IsActiveSelf());
    EXPECT_EQ(part.GetComponent<VirtualCamera>()->fieldOfView, 60);
    // A position set from outside must survive, which it would not if the animator went on writing
    // fields that the current state does not key.
    part.SetLocalPosition({0, 7, 0});
    RunFrames();
    EXPECT_EQ(part.LocalPosition().y, 7);
}

TEST_F(AnimatorTest, ATriggerWaitsThroughDeactivationAndIsUsedOnce) {
    Animator& animator = SpawnKeyed(R"({"parameters": {"Go": "trigger"}, "any": [{"to": "Big", "when": "Go", "fade": 1}],
        "states": {"Small": {"keys": {"scale": 1}}, "Big": {"keys": {"scale": 3}, "length": 2}}})");
    // The trigger is set while the object is inactive and must outlast three frames in that
    // condition.
    animator.Object().SetActive(false);
    animator.SetTrigger("Go");
    EXPECT_EQ(animator.StateLength("Big"), 2);
    RunFrames(3);
    animator.Object().SetActive(true);
    // Half of the one second fade mixes scales 1 and 3 evenly, which gives 2.
    RunSeconds(0.5);
    EXPECT_NEAR(animator.Object().LocalScale().x, 2, 1e-3f);
    // Now 2.1 seconds into a state of length 2. A trigger that stayed set could enter `Big` again
    // and keep it from finishing.
    RunSeconds(1.6);
    EXPECT_TRUE(animator.HasFinished("Big"));
}

TEST_F(AnimatorTest, RaisesEachEventOnceALoopAndRunsBehaviours) {
    Animator& animator = SpawnKeyed(R"({"states": {
        "Tick": {"loop": true, "length": 1, "events": [[0, "a"], [0.5, "b"], [1, "c"]]},
        "Leave": {"events": [[0.1, "Play", "Off"]]},
        "Off": {"behaviours": [{"type": "DisableAnimatorOnEnter"}]}}})");
    std::string heard;
    animator.OnEvent.Subscribe(animator, [&](const std::string& name, const Json&) { heard += name; });
    // Heard in order: a at 0, b at 0.5, then a and c around the loop point at 1, and b at 1.5. The
    // event at 0 comes before the one at the very end.
    RunSeconds(1.75);
    EXPECT_EQ(heard, "abacb");
    // The `Play` event at 0.1 moves the animator to `Off`, whose behaviour disables it on entry.
    animator.Play("Leave");
    RunSeconds(0.2);
    EXPECT_FALSE(animator.IsEnabled());
}

TEST_F(AnimatorTest, RootMotionCarriesTheObjectAtTheBlendedPace) {
    Animator& animator = SpawnWalker();
    RunSeconds(3);
    EXPECT_NEAR(animator.Object().Position().x, 6, 0.05f);
    // The bone is level with the object, not at 12: the motion is taken from the bone and given to
    // the object, not applied to both.
    EXPECT_NEAR(animator.Object().Find("Root")->Position().x, 6, 0.05f);
    // 0.625 is midway between the blend points 0.25 and 1. The pace drops from 2 to 1.5 units a
    // second, so two seconds add 3 to the 6 already covered.
    animator.SetFloat("Height", 0.625f);
    RunSeconds(2);
    EXPECT_NEAR(animator.Object().Position().x, 9, 0.05f);
}

TEST_F(AnimatorTest, ZeroTimeEvaluationPosesBonesAndAMaskLimitsALayer) {
    Animator& animator = SpawnWalker();
    SceneObject& body = animator.Object();
    animator.SetFloat("Height", 0.25f);
    // No frame is run here: evaluating alone must pose the bones.
    animator.Evaluate();
    EXPECT_LT(body.Find("Head")->Position().y, 0.6f);

    const Quat left = body.Find("LeftShoulder")->LocalRotation(), right = body.Find("RightShoulder")->LocalRotation();
    animator.SetLayerWeight(animator.FindLayer("Arms"), 1);
    animator.Evaluate();
    EXPECT_GT(Angle(body.Find("LeftShoulder")->LocalRotation(), left), 5);
    // Exact equality holds because no time has passed and the mask keeps the layer off this side.
    EXPECT_EQ(body.Find("RightShoulder")->LocalRotation(), right);
}

TEST_F(AnimatorTest, MistakesAreNamed) {
    Assets::AddFile("Animators/Bad.json", R"({"states": {"Idle": {"next": "Nowhere"}}})");
    try {
        Asset<AnimatorGraph>::Load("Animators/Bad");
        // Not a fatal failure, so the second half of the test still runs.
        ADD_FAILURE() << "loaded";
    } catch (const AssetError& error) {
        EXPECT_STREQ(error.what(), "Animators/Bad.json: Idle: unknown state 'Nowhere'");
    }
    // A missing object cannot be known when the graph is read, only once it plays in a scene, so
    // it is reported as an error while frames run.
    SpawnKeyed(R"({"states": {"Idle": {"keys": {"Ghost:scale": 2}}}})");
    RunFrames(3);
    EXPECT_TRUE(TakeErrors().ends_with("no object 'Ghost'\n"));
}

}  // namespace
}  // namespace Kestrane
