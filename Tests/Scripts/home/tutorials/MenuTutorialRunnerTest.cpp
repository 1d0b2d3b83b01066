/*
 * The tests start tutorials on one small menu scene and play both the user and the feature: taps
 * are OnClick calls, features report through CompleteStep, and targets come and go through
 * SetActive or SetInteractable. The outcome is read from the runner's step index, flags and
 * events, and from the highlight overlay on the same object. The last test writes stored flags
 * first and spawns the runner afterwards, because the flags are checked at launch.
 */
#include "Scripts/home/tutorials/MenuTutorialRunner.h"

#include "Engine/core/Format.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Pointer.h"
#include "Scripts/foundation/storage/LocalStorage.h"
#include "Scripts/home/tutorials/TutorialHighlightController.h"
#include "Tests/support/GameTest.h"

namespace Kestrane {
namespace {

// Two tutorials over three buttons: "Later" is hidden until a test shows it.
constexpr std::string_view Scene = R"({
  "Canvas": { "order": 65 },
  "TutorialHighlightController": { "overlay": "Layer", "dimImage": "Dim", "dimBlocker": "Dim", "textParent": "Caption",
                                   "captionText": "Caption/Message", "handParent": "Hand" },
  "MenuTutorialRunner": { "highlightController": ".", "sequenceConfigs": [
    { "type": "TutorialSequenceConfig", "Type": "Merge", "CompleteAtStepIndex": 0, "steps": [
      { "StepId": "first", "CaptionKey": "Tap [here]" },
      { "StepId": "later", "AutoCompleteOnClick": false },
      { "StepId": "quiet", "HighlightMode": "Hidden" } ] },
    { "type": "TutorialSequenceConfig", "Type": "BoosterChest", "steps": [{ "StepId": "first" }] } ] },
  "children": [
    { "name": "Layer", "RectTransform": {}, "children": [
      { "name": "Dim", "RectTransform": {}, "Image": { "color": "#000000B0" }, "Blocker": {} },
      { "name": "Caption", "RectTransform": { "size": [400, 100] }, "children": [{ "name": "Message", "Text": {} }] },
      { "name": "Hand", "RectTransform": { "size": 100 } } ] },
    { "name": "First", "RectTransform": { "size": 100 }, "Button": {}, "TutorialTargetMarker": { "targetKey": "first" } },
    { "name": "Later", "active": false, "RectTransform": { "size": 100 }, "Button": {}, "TutorialTargetMarker": { "targetKey": "later" } },
    { "name": "Quiet", "RectTransform": { "size": 100 }, "Button": {}, "TutorialTargetMarker": { "targetKey": "quiet" } },
    { "name": "Beside", "RectTransform": { "size": 100 }, "Button": {},
      "TutorialTargetMarker": { "isExtraHighlight": true, "extraHighlightStepIds": ["first"] } },
    { "name": "Stray", "active": false, "RectTransform": { "size": 100 }, "Button": {}, "TutorialTargetMarker": { "targetKey": "stray" } } ]
})";

struct MenuTutorialRunnerTest : GameTest {
    MenuTutorialRunnerTest() { RunFrames(); }

    // Looks a button up by name below the runner's object. The result is dereferenced unchecked,
    // so the name must stand in Scene with a Button on it; inactive ones such as "Later" are found
    // too.
    Button& Control(std::string_view name) { return *runner.Object().Find(name)->GetComponent<Button>(); }
    // Both halves matter: the overlay can be showing while its blocker is off, which is how a step
    // without a usable target looks.
    bool Dims() { return overlay.IsShowing() && runner.Object().Find("Layer/Dim")->GetComponent<Blocker>()->IsEnabled(); }

    MenuTutorialRunner& runner = Spawn<MenuTutorialRunner>(Scene);
    TutorialHighlightController& overlay = *runner.Object().GetComponent<TutorialHighlightController>();
};

TEST_F(MenuTutorialRunnerTest, StepsAdvanceByTapOrByTheFeatureAndCountAsDoneFromTheIrreversibleOne) {
    std::vector<std::string> completed;
    runner.OnStepCompleted.Subscribe(
        &runner, [&](TutorialType, int index, const std::string& id) { completed.push_back(Format("{0}{1}", index, id)); });
    ASSERT_TRUE(runner.TryStart(TutorialType::Merge));
    EXPECT_TRUE(Dims());
    EXPECT_EQ(overlay.TargetObject(), &Control("First").Object());
    EXPECT_TRUE(overlay.IsLifted(Control("First").Object()));

    runner.CompleteStep(TutorialType::BoosterChest, "first");  // Another tutorial's.
    runner.CompleteStep(TutorialType::Merge, "later");         // Not the current step.
    EXPECT_EQ(runner.CurrentStepIndex(), 0);
    // CompleteAtStepIndex is 0 for Merge, so this tap ends step 0 and marks the whole tutorial
    // completed while steps 1 and 2 are still to be played.
    Control("First").OnClick();
    EXPECT_TRUE(runner.IsCompleted(TutorialType::Merge));  // A relaunch now would not replay it.
    EXPECT_TRUE(runner.IsTutorialRunning());

    // The next control is not on screen yet: the step waits, and the dim lets touches through.
    EXPECT_FALSE(Dims());
    // The dim is expected back with no frame run in between, so an appearing target must be taken
    // up at once and not on the next update.
    Control("Later").Object().SetActive(true);
    EXPECT_TRUE(Dims());
    Control("Later").OnClick();
    EXPECT_EQ(runner.CurrentStepIndex(), 1);  // Only the feature ends this one.
    runner.CompleteStep(TutorialType::Merge, "later");

    // A hidden step shows nothing, yet hears its tap.
    EXPECT_FALSE(overlay.IsShowing());
    Control("Quiet").OnClick();
    EXPECT_FALSE(runner.IsTutorialRunning());
    EXPECT_EQ(completed, (std::vector<std::string>{"0first", "1later", "2quiet"}));
    EXPECT_FALSE(runner.TryStart(TutorialType::Merge));
}

TEST_F(MenuTutorialRunnerTest, ATargetThatLeavesTheScreenOrIsSwitchedOffLiftsTheDim) {
    ASSERT_TRUE(runner.TryStart(TutorialType::Merge));
    Control("First").OnClick();
    Control("Later").Object().SetActive(true);
    ASSERT_TRUE(Dims());
    // Leaving is checked only after frames have run, unlike coming back, which must show at once.
    Control("Later").Object().SetActive(false);
    RunFrames();
    EXPECT_FALSE(Dims());
    Control("Later").Object().SetActive(true);
    EXPECT_TRUE(Dims());

    // Switched off where it stands, it frees the screen too, and has the dim back once it can be used.
    Control("Later").SetInteractable(false);
    RunFrames();
    EXPECT_FALSE(Dims());
    Control("Later").SetInteractable(true);
    RunFrames();
    EXPECT_TRUE(Dims());
    EXPECT_EQ(overlay.TargetObject(), &Control("Later").Object());
}

TEST_F(MenuTutorialRunnerTest, AFinishedTutorialMayStartTheNextBeforeItsEndIsAnnounced) {
    std::vector<std::string> heard;
    runner.OnTutorialFinished.Subscribe(&runner, [&](TutorialType type) {
        heard.push_back(Format("{0} finished, {1} running", type, runner.RunningType() ? EnumName(*runner.RunningType()) : "none"));
    });
    // BoosterChest has a single step, so one tap on "First" finishes it. The callback given here
    // has to run before OnTutorialFinished fires: by then Merge is running, and a listener that
    // asks RunningType sees the next tutorial instead of a gap.
    ASSERT_TRUE(runner.TryStart(TutorialType::BoosterChest, [&] { runner.TryStart(TutorialType::Merge); }));
    Control("First").OnClick();
    EXPECT_EQ(heard, (std::vector<std::string>{"BoosterChest finished, Merge running"}));

    runner.ResetMenuTutorial(TutorialType::Merge);  // Stops it quietly.
    EXPECT_FALSE(runner.IsTutorialRunning());
    EXPECT_FALSE(overlay.IsShowing());
    // Still the one entry from BoosterChest: a reset raises no finished event.
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(MenuTutorialRunnerTest, ExtrasAreLiftedOnlyToBeSeenAndOnlyTheAwaitedKeyShowsAWaitingStep) {
    ASSERT_TRUE(runner.TryStart(TutorialType::Merge));
    // "Beside" lists step "first" in extraHighlightStepIds, so it is raised together with the
    // target. Both get a Canvas, but just the target's takes touches; otherwise a tap could land
    // on a button the step is not about.
    SceneObject& beside = Control("Beside").Object();
    ASSERT_TRUE(overlay.IsLifted(beside));
    EXPECT_FALSE(beside.GetComponent<Canvas>()->TakesTouches());
    EXPECT_TRUE(Control("First").Object().GetComponent<Canvas>()->TakesTouches());

    Control("First").OnClick();
    EXPECT_FALSE(overlay.IsLifted(beside));  // Its step is over.
    RunFrames();
    // The lift ends at once, while the Canvas that made it is expected gone only after frames have
    // run.
    EXPECT_EQ(beside.GetComponent<Canvas>(), nullptr);
    Control("Stray").Object().SetActive(true);  // Someone else's key.
    EXPECT_FALSE(Dims());
    EXPECT_EQ(overlay.TargetObject(), nullptr);
}

TEST_F(MenuTutorialRunnerTest, AStepWhoseResolverFindsNothingLeavesTheScreenFree) {
    // The resolver takes the place of the marker lookup for this step: "First" is on screen with
    // the matching key, yet it is not used when the resolver answers null.
    runner.SetTargetResolver(TutorialType::Merge, "first", [] { return static_cast<Selectable*>(nullptr); });
    ASSERT_TRUE(runner.TryStart(TutorialType::Merge));
    RunFrames();
    EXPECT_TRUE(overlay.IsShowing());
    EXPECT_FALSE(Dims());
    Control("First").OnClick();  // Not the step's target any more: only the feature can end it.
    EXPECT_EQ(runner.CurrentStepIndex(), 0);
    runner.CompleteStep(TutorialType::Merge, "first");
    EXPECT_EQ(runner.CurrentStepIndex(), 1);
}

TEST_F(MenuTutorialRunnerTest, ATutorialWithoutStepsOnFileFallsThroughAtOnce) {
    bool called = false;
    // The scene has no OpenChest config. The start fails, but the callback is still called, so a
    // caller that continues its flow from there is not left waiting.
    EXPECT_FALSE(runner.TryStart(TutorialType::OpenChest, [&] { called = true; }));
    EXPECT_TRUE(called);
    EXPECT_TRUE(Logged("MenuTutorialRunner: no TutorialSequenceConfig registered for OpenChest."));
}

// Each lesson's flags are told of at launch when damaged, although a finished lesson never reads them again.
struct MenuTutorialRecordsTest : GameTest {};

TEST_F(MenuTutorialRecordsTest, ADamagedFlagIsLoggedAtLaunchAndReadsAsFalse) {
    const std::string attempted = MenuTutorialRunner::AttemptedKey(TutorialType::Merge);
    const std::string completed = MenuTutorialRunner::CompletedKey(TutorialType::BoosterChest);
    LocalStorage::SetInt(MenuTutorialRunner::CompletedKey(TutorialType::Merge), 1);
    // An integer, but neither 0 nor 1, so it counts as damaged, and IsAttempted must give false
    // instead of taking a non-zero number for true.
    LocalStorage::SetInt(attempted, 2147483647);
    LocalStorage::SetString(completed, "twelve");
    // Spawned here and not in the fixture, since the records have to be in place before the runner
    // launches.
    MenuTutorialRunner& runner = Spawn<MenuTutorialRunner>(Scene);
    EXPECT_TRUE(Logged("'" + attempted + "' holds 2147483647 where 0 or 1 is expected"));
    EXPECT_TRUE(Logged("'" + completed + "' holds text"));
    EXPECT_FALSE(Logged("menu_tutorial_Merge_completed"));
    EXPECT_FALSE(runner.IsAttempted(TutorialType::Merge));
    EXPECT_FALSE(runner.IsCompleted(TutorialType::BoosterChest));
}

}  // namespace
}  // namespace Kestrane
