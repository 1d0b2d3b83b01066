/*
 * Drives the UI controls through simulated fingers, keys and wheel, and checks what they do and
 * what the UI inspector reports. A test shows a canvas written in JSON, feeds input in canvas
 * units from the centre, and runs a frame after each step so that the controls see it. Controls
 * that act add their names to taps, so that string tells both who acted and in which order. Show
 * points root at the new canvas, and Named looks only beneath it.
 */
#include "Engine/ui/Button.h"
#include "Engine/ui/CanvasGroup.h"
#include "Engine/ui/Dropdown.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/InputField.h"
#include "Engine/ui/PlayerInput.h"
#include "Engine/ui/ScrollView.h"
#include "Engine/ui/Text.h"
#include "Engine/ui/Toggle.h"
#include "Engine/ui/UIInspector.h"
#include "Engine/ui/Veil.h"
#include "Tests/Engine/ui/CanvasTest.h"

namespace Kestrane {
namespace {

class ControlsTest : public CanvasTest<> {
protected:
    ControlsTest() {
        // Hears every control that reports a tap, so a test need not subscribe to its buttons one
        // by one.
        Selectable::OnAnyTap().Subscribe(Owner::App(), [this](Selectable& control) { taps += control.Name(); });
    }

    /// A view 1000 high on content 3000 high, with a button in the middle of the view and one below it.
    ScrollView& ShowList() {
        // The view reaches from 500 to -500, so B, whose centre is at 500 - 1100 - 100 = -700,
        // starts outside it. The content can scroll by 3000 - 1000 = 2000.
        Show(R"({"name": "List", "RectTransform": {"size": 1000}, "ScrollView": {}, "children": [
            {"RectTransform": {"anchor": "TopStretch", "height": 3000}, "children": [
                {"name": "A", "RectTransform": {"anchor": "TopStretch", "height": 200, "y": -400}, "Button": {}},
                {"name": "B", "RectTransform": {"anchor": "TopStretch", "height": 200, "y": -1100}, "Button": {}}]}]})");
        return Named<ScrollView>("List");
    }

    InputField& ShowField(std::string_view settings) {
        Show(fmt::format(
            R"({{"name": "Field", "RectTransform": {{"size": 400}}, "InputField": {{"label": "Label", "placeholder": "Hint", {}}},
            "children": [{{"name": "Label", "Text": {{}}}}, {{"name": "Hint", "Text": {{"text": "Name"}}}}]}})",
            settings));
        // The field lies at the centre, so this tap gives it the focus before the test types.
        Tap({0, 0});
        return Named<InputField>("Field");
    }
    void Type(std::string text) { InputFeed::Type(std::move(text)), Step(); }

    std::string taps;  ///< The names of the controls that acted, in order.
};

TEST_F(ControlsTest, AButtonClicksOnlyWhenTheFingerLiftsOnIt) {
    Show(
        R"json({"name": "A", "RectTransform": {"size": 200}, "Button": {"touchPadding": 20, "OnClick": "Hint.SetActive(false)"}}, {"name": "Hint"})json");
    // The finger lifts at 300, beyond the button's edge at 100 and its padding up to 120.
    Drag({0, 0}, {300, 0});
    Up();
    Down({0, 0});
    // Releasing all fingers is not a lift: the press ends without a click.
    InputFeed::ReleaseAll();
    Step();
    EXPECT_EQ(taps, "");
    EXPECT_FALSE(Named<Button>("A").IsPressed());

    // Outside the button's half width of 100, but within the 20 units of padding.
    Tap({110, 0});
    EXPECT_EQ(taps, "A");
    EXPECT_FALSE(root->Find("Hint")->IsActiveSelf());
}

TEST_F(ControlsTest, WhatLiesInFrontDecidesWhoGetsATap) {
    // B comes later and so lies in front of A. A plain image lets the tap through, while a
    // blocker, a disabled button and a button in a disabled group swallow it. Inactive or scaled
    // to nothing, B is not in the way, but an alpha of 0 does not stop it from taking the tap. A
    // group that takes no touches covers a nested canvas as well, even one of a higher order.
    const std::pair<const char*, const char*> cases[] = {
        {R"("Image": {})", "A"},
        {R"("Blocker": {})", ""},
        {R"("Button": {})", "B"},
        {R"("Button": {"interactable": false})", ""},
        {R"("Button": {}, "active": false)", "A"},
        {R"("Button": {}, "scale": 0)", "A"},
        {R"("Button": {}, "CanvasGroup": {"interactable": false})", ""},
        {R"("Button": {}, "CanvasGroup": {"takesTouches": false})", "A"},
        {R"("Button": {}, "CanvasGroup": {"alpha": 0})", "B"},
        {R"("Button": {}, "Canvas": {"order": -1})", "A"},
        {R"("CanvasGroup": {"takesTouches": false}, "children": [{"Canvas": {"order": 5}, "Blocker": {}}])", "A"},
    };
    for (const auto& [front, expected] : cases) {
        Show(fmt::format(R"({{"name": "A", "Button": {{}}}}, {{"name": "B", {}}})", front));
        Tap({0, 0});
        EXPECT_EQ(std::exchange(taps, ""), expected) << front;
        // Otherwise this canvas would stay up beside the one the next case shows.
        root->SetActive(false);
    }
}

TEST_F(ControlsTest, ASortingOverrideLiftsAButtonOverABlockerUntilItIsDestroyed) {
    Show(R"({"name": "A", "Button": {}}, {"Canvas": {"order": 10}, "Blocker": {}})");
    Canvas& lift = root->Find("A")->AddComponent<Canvas>();
    // 15 lies above the blocker's 10. Once the component is gone, A is behind the blocker again
    // and the second tap adds nothing.
    lift.SetOrder(15);
    Tap({0, 0});
    lift.DestroyComponent();
    Step();
    Tap({0, 0});
    EXPECT_EQ(taps, "A");
}

TEST_F(ControlsTest, EachFingerIsItsOwnPointer) {
    Show(
        R"({"name": "A", "RectTransform": {"size": 200, "x": -200}, "Button": {}}, {"name": "B", "RectTransform": {"size": 200, "x": 200}, "Button": {}})");
    Down({-200, 0}, 0);
    Down({200, 0}, 1);
    Up(1);
    // Lifting the finger on B must not release A, which another finger still holds.
    EXPECT_TRUE(Named<Button>("A").IsPressed());
    Up(0);
    EXPECT_EQ(taps, "BA");
}

TEST_F(ControlsTest, APopupThatDestroysItselfTakesNoSecondTapInThatFrame) {
    Show(R"({"name": "A", "Button": {"OnClick": "Destroy"}})");
    // Fed directly, because Down and Up each run a frame and both taps must fall within one. The
    // first destroys the button, so the second finds nothing to act on.
    for (const int finger : {0, 1}) InputFeed::FingerDown(finger, ToScreen({0, 0}));
    for (const int finger : {0, 1}) InputFeed::FingerUp(finger);
    Step();
    EXPECT_EQ(taps, "A");
}

TEST_F(ControlsTest, ADragThroughAButtonScrollsAndDoesNotClick) {
    ScrollView& list = ShowList();
    Drag({0, 0}, {0, 10});
    Up();
    EXPECT_EQ(std::exchange(taps, ""), "A") << "a trembling finger still taps";

    // Past the small distance a tap allows, the scroll view takes the finger over: the button
    // loses its press and the content follows by 400.
    Drag({0, 0}, {0, 400});
    EXPECT_FALSE(Named<Button>("A").IsPressed());
    EXPECT_NEAR(list.Content().AnchoredPosition().y, 400, 1);
    Up();
    EXPECT_EQ(taps, "");
}

TEST_F(ControlsTest, AFlingCoastsToRestAndAPullSpringsBack) {
    ScrollView& list = ShowList();
    Drag({0, 0}, {0, 100});
    Up();
    Step(240);
    // The finger moved only 100, so the rest of the way is coasting. The speed must come to
    // exactly 0, not just near it.
    EXPECT_GT(list.Content().AnchoredPosition().y, 250);
    EXPECT_EQ(list.Velocity(), Vec2(0));

    list.SetVerticalNormalizedPosition(1);
    Drag({0, 400}, {0, -400});
    // Pulled 800 down from the top, the content follows past its end but by less than half of
    // that, and returns once the finger lifts.
    EXPECT_LT(list.Content().AnchoredPosition().y, -100);
    EXPECT_GT(list.Content().AnchoredPosition().y, -400);
    Up();
    Step(90);
    EXPECT_NEAR(list.VerticalNormalizedPosition(), 1, 1e-3f);
}

TEST_F(ControlsTest, TheWheelScrollsToTheEndAndClippedButtonsTakeNoTaps) {
    ScrollView& list = ShowList();
    // B's centre, which is below the view's edge at -500 and therefore clipped.
    Tap({0, -700});
    EXPECT_EQ(taps, "");
    InputFeed::Hover(ToScreen({0, 0}));
    InputFeed::Scroll({0, -100});
    Step();
    // The wheel asks for more than there is, and the content stops at its full range of 2000,
    // where the normalized position is 0.
    EXPECT_NEAR(list.Content().AnchoredPosition().y, 2000, 0.01f);
    EXPECT_NEAR(list.VerticalNormalizedPosition(), 0, 1e-4f);
}

TEST_F(ControlsTest, NestedScrollViewsShareDragsByDirection) {
    Show(R"({"name": "Page", "ScrollView": {}, "children": [{"RectTransform": {"anchor": "TopStretch", "height": 5000}, "children": [
        {"name": "Shelf", "ScrollView": {"horizontal": true, "vertical": false}, "children": [{"RectTransform": {"anchor": "LeftStretch", "width": 3000}}]}]}]})");
    Drag({0, 0}, {-300, 20});
    // Holding still before lifting lets the speed die down, so that no fling moves the shelf on
    // from -300.
    Step(60), Up();
    Drag({0, 0}, {20, 500});
    // The finger of the second drag is still down, so nothing is coasting. Each view moved only
    // along its own axis: the 20 units across went to neither.
    EXPECT_EQ(glm::round(Named<ScrollView>("Shelf").Content().AnchoredPosition()), Vec2(-300, 0));
    EXPECT_EQ(glm::round(Named<ScrollView>("Page").Content().AnchoredPosition()), Vec2(0, 500));
}

TEST_F(ControlsTest, AToggleSwapsItsLooksAndPassesItsValueOn) {
    // "Echo.SetActive" names no argument, so it receives the toggle's new value.
    Show(
        R"({"name": "A", "Toggle": {"whenOn": "On", "OnValueChanged": "Echo.SetActive"}}, {"name": "On"}, {"name": "Echo", "active": false})");
    EXPECT_FALSE(root->Find("On")->IsActiveSelf());
    Tap({0, 0});
    EXPECT_TRUE(root->Find("On")->IsActiveSelf());
    EXPECT_TRUE(root->Find("Echo")->IsActiveSelf());
}

TEST_F(ControlsTest, AFieldEditsWholeCharactersAndEndsByReturnEscapeOrATapElsewhere) {
    InputField& field = ShowField(R"("text": "")");
    std::string events;
    field.OnSubmit.Subscribe(root, [&](const std::string& text) { events += "submit:" + text + " "; });
    field.OnEndEdit.Subscribe(root, [&](const std::string& text) { events += "end:" + text + " "; });
    EXPECT_TRUE(Input::IsTextEntryActive());
    Type("aéz");
    // Left steps over the z, and Backspace removes the é whole, though it is two bytes long in
    // UTF-8.
    Press(Key::Left), Press(Key::Backspace);
    Type("<b>");
    // Typed markup is shown as plain characters and not read as a tag.
    EXPECT_EQ(Named<Text>("Label").PlainText(), "a<b>z");
    EXPECT_FALSE(Named<Text>("Hint").IsEnabled());
    Press(Key::Return);
    // The "1" replaces the selected text, and Escape brings the old text back, so the field ends
    // with a<b>z and without a submit.
    Tap({0, 0}), Type("1"), Press(Key::Escape);
    // A tap elsewhere keeps the "2" and ends the edit, so the "3" goes nowhere.
    Tap({0, 0}), Type("2"), Tap({0, 900}), Type("3");
    EXPECT_EQ(events, "submit:a<b>z end:a<b>z end:a<b>z end:2 ");
    EXPECT_FALSE(Input::IsTextEntryActive());
}

// A focus selects the whole text, so that typing a new name needs no deleting first; the old text is kept only by asking for it.
TEST_F(ControlsTest, AFocusedFieldsTextGivesWayToWhatIsTypedFirst) {
    struct Case {
        const char* settings;
        std::function<void()> strokes;
        const char* expected;
    };
    // The first typing or Backspace acts on the whole selection. Home, Right or a second tap drops
    // the selection and keeps the text, with the caret at the start for Home and at the end for
    // the others. Shift alone changes nothing, and a refused character does not use the selection
    // up: "x" leaves "12" selected, so "3" replaces it.
    const Case cases[] = {
        {R"("text": "Ace")", [&] { Type("Bo"), Type("b"); }, "Bob"},
        {R"("text": "Ace")", [&] { Press(Key::Backspace), Type("x"); }, "x"},
        {R"("text": "Ace")", [&] { Press(Key::Home), Type("x"); }, "xAce"},
        {R"("text": "Ace")", [&] { Press(Key::Right), Press(Key::Backspace); }, "Ac"},
        {R"("text": "Ace")",
         [&] {
             Tap({0, 0}), Type("x");
         },
         "Acex"},
        {R"("text": "Ace")", [&] { Press(Key::Shift), Type("x"); }, "x"},
        {R"("text": "12", "contentType": "Integer")", [&] { Type("x"), Type("3"); }, "3"},
    };
    for (const Case& example : cases) {
        InputField& field = ShowField(example.settings);
        EXPECT_TRUE(field.IsAllSelected()) << example.settings;
        example.strokes();
        EXPECT_EQ(field.GetText(), example.expected) << example.settings;
        EXPECT_FALSE(field.IsAllSelected()) << example.expected;
    }
}

TEST_F(ControlsTest, FieldsFilterWhatIsTyped) {
    // From the same strokes, Integer keeps a leading minus and the digits, Decimal also the first
    // point, and Pin only digits up to its limit of 4.
    const std::pair<const char*, const char*> cases[] = {{R"("contentType": "Integer")", "-12345"},
                                                         {R"("contentType": "Decimal")", "-12.345"},
                                                         {R"("contentType": "Pin", "characterLimit": 4)", "1234"}};
    for (const auto& [settings, expected] : cases) {
        InputField& field = ShowField(settings);
        Type("-1x2.3-4.5\n");
        EXPECT_EQ(field.GetText(), expected);
    }
}

TEST_F(ControlsTest, ADropdownOpensAListAndTakesTheTappedOption) {
    Show(
        R"({"name": "Menu", "RectTransform": {"anchor": "Bottom", "size": [600, 130]}, "Text": {}, "Dropdown": {"label": ".", "options": ["Ice", "TNT"]}})");
    Tap(BoxOf("Menu").Center());
    const std::vector<UIElement> elements = InspectUI();
    const auto option = std::ranges::find(elements, "TNT", &UIElement::text);
    // An assertion that stops the test, because option is dereferenced below and must not be the
    // end.
    ASSERT_TRUE(option != elements.end() && option->tappable);
    // The inspector gives rectangles in screen coordinates, while Tap expects canvas units.
    Tap(RectTransform::Of(*root).ScreenToLocal(option->rect.Center()));
    EXPECT_EQ(Named<Dropdown>("Menu").Value(), 1);
    // One element left means that the list has closed; the menu itself now shows the chosen
    // option.
    ASSERT_EQ(InspectUI().size(), 1);
    EXPECT_EQ(InspectUI()[0].text, "TNT");
}

TEST_F(ControlsTest, InspectionListsWhatIsSeenAndKnowsWhatIsCovered) {
    Show(R"({"RectTransform": {"size": 200}, "Button": {}, "children": [{"Text": {"text": "<b>Covered</b>"}}]},
        {"Text": {"text": "Faded"}, "CanvasGroup": {"alpha": 0}}, {"Text": {"text": "Away"}, "RectTransform": {"x": 2000}},
        {"Blocker": {}}, {"RectTransform": {"size": 200, "y": 500}, "Button": {}, "children": [{"Text": {"text": "Buy"}}, {"Text": {"text": "50"}}]})");
    std::string listed;
    for (const UIElement& element : InspectUI()) listed += fmt::format("{}:{} ", element.text, element.tappable);
    // The faded text and the one beyond the screen are missing. The first button is listed without
    // its markup and as not tappable, since the blocker lies over it. A button with two texts
    // appears under both joined, and then each text follows on its own.
    EXPECT_EQ(listed, "Covered:false Buy 50:true Buy:true 50:true ");
}

TEST_F(ControlsTest, InputActionsReportChangesOnceTheirMapIsEnabled) {
    auto& input = Spawn<PlayerInput>(R"({"PlayerInput": {"actions": {"Player/Move": {"left": ["A"], "up": ["W"]}}}})");
    InputAction& move = input.Action("Player/Move");
    std::vector<Vec2> values;
    for (Event<>* event : {&move.OnPerformed, &move.OnCanceled}) event->Subscribe(input, [&] { values.push_back(move.ReadVector()); });
    // The map is not enabled yet, so this press must leave no value behind.
    Press(Key::W);
    input.EnableMap("Player");
    // Three frames with the key held report one change, not three.
    InputFeed::KeyDown(Key::A), Step(3);
    InputFeed::KeyUp(Key::A), Step(3);
    EXPECT_EQ(values, (std::vector<Vec2>{{-1, 0}, {0, 0}}));
    EXPECT_THROW(input.Action("Player/Jump"), std::out_of_range);
}

// Two windows, each with its veil and its title; "Inner" lies inside "Under", as a pop-up that a window holds.
TEST_F(ControlsTest, AWindowOpenedOverAnotherHidesTheOneBeneathUntilItGoes) {
    Show(R"({"name": "Under", "RectTransform": {}, "children": [
                {"name": "Veil", "RectTransform": {}, "Image": {}, "Veil": {}}, {"RectTransform": {}, "Text": {"text": "Settings"}},
                {"name": "Inner", "active": false, "RectTransform": {}, "children": [
                    {"name": "Veil", "RectTransform": {}, "Image": {}, "Veil": {}}, {"RectTransform": {}, "Text": {"text": "Sure?"}}]}]},
            {"name": "Over", "active": false, "RectTransform": {}, "children": [
                {"name": "Veil", "RectTransform": {}, "Image": {}, "Veil": {}}, {"RectTransform": {}, "Text": {"text": "Privacy"}}]})");
    // Reads the UI without running a frame, so windows must appear and vanish as soon as their
    // objects are switched.
    const auto titles = [] {
        std::vector<std::string> texts;
        for (const UIElement& element : InspectUI()) texts.push_back(element.text);
        return texts;
    };
    using Titles = std::vector<std::string>;
    EXPECT_EQ(titles(), Titles{"Settings"});
    Named("Over").Object().SetActive(true);
    EXPECT_EQ(titles(), Titles{"Privacy"});
    Named("Over").Object().SetActive(false);
    EXPECT_EQ(titles(), Titles{"Settings"}) << "the window beneath is back once the one over it goes";

    Named("Under/Inner").Object().SetActive(true);
    // The extra parentheses keep the comma between the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(titles(), (Titles{"Settings", "Sure?"})) << "a window inside another keeps the one around it";
    Named("Under").Object().SetActive(false);
    Named("Over").Object().SetActive(true);
    // Under comes before Over in the tree, but it was switched on last, so its veil now hides
    // Over. Inner was never switched off itself and returns with it.
    Named("Under").Object().SetActive(true);
    EXPECT_EQ(titles(), (Titles{"Settings", "Sure?"})) << "the latest up is drawn, whichever came first before";
}

}  // namespace
}  // namespace Kestrane
