/*
 * Opens, closes and interrupts windows, popups, panels and a side list, and reads the result from
 * alpha, scale, anchors and the active flag. Most transitions are cut in mid-run by their
 * opposite, because a finished animation that was overtaken must not hide or move what a later
 * call has shown. The times given to RunSeconds fall just before or just after a change, so
 * altering a duration or delay can break them.
 */
#include "Engine/platform/Input.h"
#include "Engine/ui/CanvasGroup.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/ScrollView.h"
#include "Scripts/foundation/ports/ITutorialLevel.h"
#include "Scripts/foundation/windows/BasicUI.h"
#include "Scripts/foundation/windows/InfoPopup.h"
#include "Scripts/foundation/windows/TweenWindow.h"
#include "Scripts/foundation/windows/WindowsManager.h"
#include "Tests/support/GameTest.h"

namespace Kestrane {
namespace {

// The fixture is itself the bound ITutorialLevel service, so a test can change inTutorial while
// windows are alive and they see the new answer.
struct WindowsTest : GameTest, ITutorialLevel {
    WindowsTest() { app.Services().Bind<ITutorialLevel>(*this); }
    bool IsTutorialLevel() const override { return inTutorial; }
    // The window's own object must carry a CanvasGroup; the pointer is used unchecked.
    static float Alpha(const Component& window) { return window.GetComponent<CanvasGroup>()->Alpha(); }

    SceneObject& canvas = Spawn(R"({"Canvas": {}})");
    bool inTutorial = false;
};

TEST_F(WindowsTest, ATweenWindowFollowsItsStateMask) {
    auto& window = Spawn<TweenWindow>(
        R"({"TweenWindow": {"_state": ["Aiming", "Hiding"], "_stateOnStart": "Hide", "_delay": 1, "_activeInTutorial": false}})", &canvas);
    window.SetActive(GameState::Aiming);
    // The delay is 1 second: at 0.9 the window is still inactive, and at 1.1 it is active with its
    // scale overshooting 1.
    RunSeconds(0.9);
    EXPECT_FALSE(window.Object().IsActiveSelf());
    RunSeconds(0.2);
    EXPECT_GT(window.Object().LocalScale().x, 1.05f);
    // Hiding is in the mask as well, so the window stays shown and finishes at full alpha.
    window.SetActive(GameState::Hiding);
    RunSeconds(0.5);
    EXPECT_EQ(Alpha(window), 1);

    inTutorial = true;
    // Aiming is in the mask, but _activeInTutorial is false, so the call hides the window. Touches
    // are refused at once, before the object goes inactive.
    window.SetActive(GameState::Aiming);
    EXPECT_FALSE(window.GetComponent<CanvasGroup>()->TakesTouches());
    RunSeconds(1.6);
    EXPECT_FALSE(window.Object().IsActiveSelf());
}

TEST_F(WindowsTest, AShowTakesOverFromARunningHideEvenWhileTimeStandsStill) {
    // With the time scale at 0, the window can change only if its animation runs on unscaled time.
    Time::SetScale(0);
    auto& window = Spawn<TweenWindow>(R"({"TweenWindow": {"_stateOnStart": "Show"}})", &canvas);
    window.SetActive(false);
    RunSeconds(0.1);
    const float midway = Alpha(window);
    // If the hide had not begun, the comparison after the next show would prove nothing, so the
    // test stops here.
    ASSERT_LT(midway, 1);
    window.SetActive(true);
    RunFrames();
    EXPECT_GT(Alpha(window), midway);
    RunSeconds(1);
    EXPECT_TRUE(window.Object().IsActiveSelf());
}

TEST_F(WindowsTest, ATransitionReversedHalfwayTakesHalfTheTime) {
    auto& fade = Spawn<Fade>(R"({"Fade": {"m_duration": 1}})", &canvas);
    EXPECT_FALSE(fade.Object().IsActiveSelf());
    fade.Turn(true);
    RunSeconds(0.5);
    EXPECT_NEAR(Alpha(fade), 0.5f, 0.02f);
    fade.Toggle();
    // Half of the 1 second fade was done, so the way back takes 0.5 seconds: the object is still
    // active at 0.45 and inactive at 0.55.
    RunSeconds(0.45);
    EXPECT_TRUE(fade.Object().IsActiveSelf());
    RunSeconds(0.1);
    EXPECT_FALSE(fade.Object().IsActiveSelf());
}

TEST_F(WindowsTest, TheBackKeyClosesTheLatestWindowThatIsStillOpen) {
    std::vector<Panels::Window*> windows;
    for (int i = 0; i < 4; ++i) {
        windows.push_back(&Spawn<Panels::Window>(R"({"Window": {"m_closeOnBackPressed": true}})", &canvas));
        windows.back()->Turn(true);
    }
    // The two latest windows drop out in different ways, one destroyed and one turned off, which
    // leaves windows[1] as the latest open one. A single press closes that and leaves windows[0]
    // alone.
    windows[3]->Object().Destroy();
    windows[2]->TurnOff(true);
    RunFrames();
    InputFeed::KeyDown(Key::Escape);
    InputFeed::BeginFrame();
    RunFrames();
    EXPECT_FALSE(windows[1]->IsShowed());
    EXPECT_TRUE(windows[0]->IsShowed());
}

TEST_F(WindowsTest, AnIntroPlaysOnceForEveryListenerAndThenIsGone) {
    auto& silent = Spawn<InfoPopup>(R"({"InfoPopup": {}})", &canvas);
    // The Ref turns empty when its object is destroyed, so it can be tested after the popup itself
    // is gone.
    Ref<SceneObject> silentObject = &silent.Object();
    silent.OnClickPlayButton();
    RunFrames();
    // The popup goes away even though nobody listens to OnPlay.
    EXPECT_FALSE(silentObject);

    auto& intro = Spawn<InfoPopup>(R"({"InfoPopup": {}})", &canvas);
    Ref<SceneObject> introObject = &intro.Object();
    int first = 0, second = 0;
    intro.OnPlay.Subscribe(canvas, [&] { ++first; });
    intro.OnPlay.Subscribe(canvas, [&] { ++second; });
    intro.OnClickPlayButton();
    intro.OnClickPlayButton();  // A second finger in the same frame.
    RunFrames();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(introObject);
}

TEST_F(WindowsTest, PanelsEndUpWhereTheySayTheyAre) {
    auto& sliding =
        Spawn<SlidingUI>(R"({"SlidingUI": {"content": "Panel"}, "children": [{"name": "Panel", "RectTransform": {}}]})", &canvas);
    auto& fading = Spawn<FadingUI>(
        R"({"FadingUI": {"content": ".", "group": ".", "showOnInit": true}, "RectTransform": {}, "CanvasGroup": {}})", &canvas);
    // Lets the panels initialise first, so that their start state does not overwrite the calls
    // that follow.
    RunFrames();
    sliding.ShowInstant();
    EXPECT_EQ(RectTransform::Of(sliding.Object().Child(0)).AnchorMin(), Vec2(0));

    // The show below overtakes the hide after 0.1 seconds, so OnHidden must not fire, neither then
    // nor during the second that follows.
    fading.OnHidden.Subscribe(fading, [] { ADD_FAILURE() << "the hide was overtaken"; });
    fading.Hide();
    RunSeconds(0.1);
    fading.Show();
    RunSeconds(1);
    EXPECT_EQ(Alpha(fading), 1);
}

TEST_F(WindowsTest, AnIdleSideListScrollsToItsOtherEnd) {
    auto& list = Spawn<ScrollView>(R"({"RectTransform": {"size": 400}, "ScrollView": {}, "SidePanelAutoScroll": {"config": {}},
        "children": [{"RectTransform": {"anchor": "TopStretch", "height": 900}}]})",
                                   &canvas);
    RunSeconds(2.9);
    // 1 is the top of the list and 0 the bottom. The content of 900 exceeds the view of 400, so
    // there is room to scroll; nothing moves in the first 2.9 seconds, and the bottom is reached
    // by 4.6.
    EXPECT_NEAR(list.VerticalNormalizedPosition(), 1, 1e-3f);
    RunSeconds(1.7);
    EXPECT_NEAR(list.VerticalNormalizedPosition(), 0, 1e-3f);
}

}  // namespace
}  // namespace Kestrane
