/*
 * Tries small helpers at the edges of their input: number formats, enum and angle arithmetic,
 * state changes, stacked items and layouts that follow the screen. The first tests call plain
 * functions. The stack and screen tests need an engine fixture, because their results show on
 * scene objects that have been spawned or moved.
 */
#include "Engine/platform/Screen.h"
#include "Engine/ui/RectTransform.h"
#include "Scripts/foundation/behaviours/CameraBehaviours.h"
#include "Scripts/foundation/text/LargeNumbersFormater.h"
#include "Scripts/foundation/toolkit/ItemStack.h"
#include "Scripts/foundation/toolkit/StateMachine.h"
#include "Scripts/foundation/toolkit/ValueExtensions.h"
#include "Scripts/foundation/types/GameState.h"
#include "Scripts/foundation/widgets/LayoutWidgets.h"
#include "Tests/support/EngineTest.h"
#include "Tests/support/GameTest.h"

namespace Kestrane {
namespace {

TEST(LargeNumbersFormater, ShortensByThousands) {
    // The unit is chosen before rounding, so 999.9 becomes 1000 and not 1K. The negative number is
    // not shortened, and 5e27 is too large for a known unit and gets a question mark.
    const std::pair<double, const char*> cases[] = {{0, "0"}, {999.9, "1000"}, {1500, "1.5K"}, {2e6, "2M"}, {-2500, "-2500"}, {5e27, "5?"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(LargeNumbersFormater::FormatNumber(number, "0", "0.#"), text);
}

TEST(Extensions, GiveTheirKnownFigures) {
    // Layer 31 is the top bit of the mask, which would be the sign bit in a signed int.
    EXPECT_TRUE(Extensions::Includes(LayerMask{1u << 31}, 31));
    EXPECT_EQ(Extensions::Next(GameState::Hiding), GameState::Aiming);
    // HittedPlayer is followed by None, and so is the raw value 3.
    EXPECT_EQ(Extensions::Next(GameState::HittedPlayer), GameState::None);
    EXPECT_EQ(Extensions::Next(GameState(3)), GameState::None);
    EXPECT_EQ(MathExtensions::Remap(5, 2, 2, 0, 10), 0);
    EXPECT_EQ(MathExtensions::Remap(15, 0, 10, 0, 1), 1);
    EXPECT_NEAR(MathExtensions::FastAtan2(0, -1), 3.1416f, 1e-4f);
    EXPECT_NEAR(MathExtensions::AngleDifferenceXZ(Axis::Right, Axis::Forward), 90, 0.01f);
    // 4000 + 900 + 40 + 9: thousands simply repeat M, even four times.
    EXPECT_EQ(MathExtensions::ToRoman(4949), "MMMMCMXLIX");
}

// Writes "+name" on entry and "-name" on exit to a shared log, so one string shows the order of
// calls across states. The log is held by reference and must outlive the state.
struct LoggedState : Tracked, IState {
    LoggedState(std::string name, std::string& log) : name(std::move(name)), log(log) {}
    void Enter() override { log += "+" + name; }
    void Exit() override { log += "-" + name; }
    std::string name;
    std::string& log;
};

TEST(StateMachine, LeavesTheCurrentStateEvenForItself) {
    std::string log;
    LoggedState a("a", log), b("b", log);
    StateMachine<LoggedState> machine;
    machine.SetState(&a);
    // Setting the current state again is not skipped: it is left and entered anew, which adds
    // "-a+a".
    machine.SetState(&a);
    machine.SetState(&b);
    machine.SetState(nullptr);
    EXPECT_EQ(log, "+a-a+a-a+b-b");
    EXPECT_EQ(machine.CurrentState(), nullptr);
}

using ItemStackTest = EngineTest;

TEST_F(ItemStackTest, ItemsBeyondTheCapacityLandAndLoseTheirComponent) {
    ItemStack2D<Component> stack;
    // Both figures fit layers of 3 by 3 at a spacing of 0.5: index 4 is the middle of the first
    // layer and index 9 starts the second, 0.5 higher.
    EXPECT_EQ(stack.GetPosition(4), Vec3(0.5f, 0, 0.5f));
    EXPECT_EQ(stack.GetPosition(9), Vec3(0, 0.5f, 0));
    Populate(stack, Json::Parse(R"({"isLimited": true, "capacity": 2, "dimensionalCapacity": [0, 0]})"), JsonForm::Authored);

    std::vector<Component*> items;
    for (int i = 0; i < 4; ++i) items.push_back(&SceneObject::Create("Item").AddComponent<Component>());
    // The object is taken now because the component is gone after the landing, and items.back()
    // would then dangle.
    SceneObject& last = items.back()->Object();
    stack.AddItems(items);
    EXPECT_EQ(stack.ItemsAmount(), 2);
    RunSeconds(1.1);
    // Slot 1, the last within the capacity, is at height 0.5, and the surplus item lands there
    // too.
    EXPECT_NEAR(last.Position().y, 0.5f, 1e-5f);
    EXPECT_TRUE(last.Components().empty());
    EXPECT_EQ(&stack.RemoveLast(), items[1]);
    stack.RemoveAllItems();
    EXPECT_THROW(stack.RemoveLast(), std::out_of_range);
}

using ScreenFitTest = GameTest;

TEST_F(ScreenFitTest, TheCameraTakesTheNearestShapeAndTheFirstOfATie) {
    Screen::Resize(1080, 2400);
    const auto cameraFor = [&](std::string_view states) {
        // Doubled braces are how fmt writes a literal brace. The z of the camera tells which point
        // was taken: 1 for Tall, 2 for Taller, 0 if it stayed put.
        SceneObject& rig = Spawn(fmt::format(R"({{"AspectRatioManager": {{"states": {}, "cameraHolder": "Camera"}}, "children": [
            {{"name": "Camera"}}, {{"name": "Tall", "position": [0, 0, 1]}}, {{"name": "Taller", "position": [0, 0, 2]}}]}})",
                                             states));
        return rig.Child(0).Position().z;
    };
    // The screen's ratio is 0.45. 1080 by 2340 gives 0.46 and is nearer than 0.56 in either order;
    // the third case has two equal ratios of 0.5, so the first entry wins.
    const std::pair<const char*, float> cases[] = {
        {R"([{"ScreenResolution": [1080, 1920], "Point": "Tall"}, {"ScreenResolution": [1080, 2340], "Point": "Taller"}])", 2},
        {R"([{"ScreenResolution": [1080, 2340], "Point": "Taller"}, {"ScreenResolution": [1080, 1920], "Point": "Tall"}])", 2},
        {R"([{"ScreenResolution": [1000, 2000], "Point": "Tall"}, {"ScreenResolution": [500, 1000], "Point": "Taller"}])", 1},
        {R"([])", 0},
    };
    for (const auto& [states, z] : cases) EXPECT_EQ(cameraFor(states), z) << states;
}

TEST_F(ScreenFitTest, APanelKeepsClearOfTheNotchAndTheGestureBar) {
    Screen::Resize(1000, 2000);
    Screen::SetInsets({.left = 100, .bottom = 40, .top = 120});
    auto& panel = Spawn<SafeAreaFitter>(R"({"RectTransform": {}, "SafeAreaFitter": {}})");
    // Insets become fractions of the screen: 100 / 1000 = 0.1 and 40 / 2000 = 0.02. At the top, 1
    // - 120 / 2000 = 0.94.
    EXPECT_EQ(RectTransform::Of(panel.Object()).AnchorMin(), Vec2(0.1f, 0.02f));
    EXPECT_EQ(RectTransform::Of(panel.Object()).AnchorMax(), Vec2(1, 0.94f));
}

}  // namespace
}  // namespace Kestrane
