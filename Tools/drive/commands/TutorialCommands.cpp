/*
 * Waits for a menu tutorial's hand, taps where it points and answers with the step that was
 * showing.
 */
#include "Engine/scene/Scenes.h"
#include "Scripts/home/tutorials/MenuTutorialRunner.h"
#include "Tools/drive/MenuPlayer.h"
#include "Tools/drive/commands/Commands.h"

namespace Kestrane {
namespace {

Json FollowHand(Driver& driver, const CommandArguments& arguments) {
    const double seconds = arguments.Count() > 0 ? arguments.Number(0) : 10;
    driver.WaitUntil([] { return FindTutorialHand().has_value(); }, "a tutorial's hand", seconds);
    driver.Wait(0.3);  // The hand comes a moment after the dim.
    const MenuTutorialRunner* runner = FindInScenes<MenuTutorialRunner>();
    const TutorialStepConfig* step = runner ? runner->CurrentStep() : nullptr;
    // Copied before the tap, which may move the tutorial on to another step. Without a runner or a
    // step the answer holds an empty string.
    const std::string stepId = step ? step->StepId : "";
    // Looked up again, since the hand may have moved during the wait.
    driver.Tap(*FindTutorialHand());
    return Json::Object{{"step", stepId}};
}

}  // namespace

void AddTutorialCommands(CommandTable& table) {
    table.Add("hand [SECONDS]", "waits for a home-screen tutorial's hand (10 s) and taps where it points", FollowHand);
}

}  // namespace Kestrane
