/*
 * Drives the menu queue with scripted providers and a fake home screen, and compares what ran or
 * was dropped with one expected line of text. Popups append to a shared story when they run or are
 * dropped, and keep the callback that ends their action until a test calls Finish. Frames move the
 * app-start run forward, while StartRun, ReleaseQueue and a finished action can start the next
 * provider inside the call. The tests therefore depend on where frames are run between the steps.
 */
#include "Scripts/foundation/menu_queue/MenuActionQueue.h"

#include <list>

#include "Engine/core/Format.h"
#include "Tests/support/GameTest.h"

namespace Kestrane {
namespace {

using enum MenuActionId;
using enum MenuContext;
using enum MenuActionOutcome;

// A provider under the test's control: `ready` and `wants` are its answers to the queue, and the
// two hooks let a test act from inside Run or OnDropped.
struct Popup final : Tracked, IMenuActionProvider {
    MenuActionId id;
    std::string& story;
    bool ready = true, wants = true;
    MenuActionDone done;
    std::function<void()> whenRun, whenDropped;

    Popup(MenuActionId id, std::string& story) : id(id), story(story) {}
    MenuActionId Id() const override { return id; }
    bool IsReady() const override { return ready; }
    bool WantsToRun(MenuContext) override { return wants; }
    void Run(MenuContext context, MenuActionDone onDone) override {
        story += Format("{0}@{1} ", id, context);
        // Kept before the hook is called, because a hook may finish the action at once.
        done = onDone;
        if (whenRun) whenRun();
    }
    void OnDropped(MenuContext) override {
        story += Format("-{0} ", id);
        if (whenDropped) whenDropped();
    }
    // Calls a copy, since finishing can start a new run that calls Run on this same popup and
    // overwrites `done` while the callback is still executing.
    void Finish(MenuActionOutcome outcome = Continue) { MenuActionDone{done}(outcome); }
};

struct HomeScreen final : Tracked, IHomeTab, ITutorialLevel, IMatchUnderWay {
    bool onHomeTab = true, inTutorial = false, inMatch = false;
    bool IsHomeTabActive() const override { return onHomeTab; }
    bool IsTutorialLevel() const override { return inTutorial; }
    bool IsMatchUnderWay() const override { return inMatch; }
};

/// With the shipped priorities: LevelUnlock and Tutorial are free, then VictoryPath, OfferSystem and WeeklyMission cost 1.
class MenuActionQueueTest : public GameTest {
protected:
    MenuActionQueueTest() {
        // The queue learns about the tab, the tutorial and the match through these three
        // interfaces, so they are bound before it is injected.
        app.Services().Bind(home).As<IHomeTab, ITutorialLevel, IMatchUnderWay>();
        queue.Inject(app.Services());
    }

    Popup& Add(MenuActionId id) {
        // The queue gets the popup's address and tests hold references, so the popups live in a
        // list, where adding another moves none of them.
        queue.Register(&popups.emplace_back(id, story));
        return popups.back();
    }
    // Hands out the text and empties it, so the next expectation sees only what happened since.
    std::string Story() { return std::exchange(story, {}); }

    MenuActionConfig& config = *Asset<MenuActionConfig>::Load("Config/MenuActionConfig");
    HomeScreen home;
    MenuActionQueue queue{config};
    std::list<Popup> popups;
    std::string story;
};

TEST_F(MenuActionQueueTest, RunsOneAtATimeByPriorityAndOnlyOnTheHomeTab) {
    // Registered in the reverse of the order in which they should run, so registration order
    // cannot pass for priority.
    Popup &missions = Add(WeeklyMission), &path = Add(VictoryPath), &unlock = Add(LevelUnlock);
    Add(Interstitial);
    Add(NoAdsOffer);
    RunFrames();
    EXPECT_EQ(Story(), "LevelUnlock@AppStart ");
    EXPECT_TRUE(Logged("[MenuQueue] no config entry for NoAdsOffer, it will never run"));

    // Refusing is decided when the turn comes: VictoryPath is passed over without a drop notice
    // and without cost. Leaving the tab only pauses the run, which resumes with WeeklyMission.
    path.wants = home.onHomeTab = false;
    unlock.Finish();
    RunFrames(5);
    EXPECT_EQ(queue.StateSummary(), "WaitingForHomeTab (AppStart), budget left 99");
    home.onHomeTab = true;
    RunFrames();
    EXPECT_EQ(Story(), "WeeklyMission@AppStart ");
    missions.Finish();
    // LevelUnlock was free and WeeklyMission cost 1, so 99 becomes 98.
    EXPECT_TRUE(queue.LastRunSummary().ends_with("] run finished, budget left 98\n"));
}

// Play can be pressed while the app-start run waits for a provider, and while an action runs that leaves it within reach.
TEST_F(MenuActionQueueTest, NothingStartsWhileAMatchIsUnderWay) {
    Popup &tutorial = Add(Tutorial), &missions = Add(WeeklyMission);
    tutorial.ready = false;
    RunFrames();
    home.inMatch = true;
    // The provider becomes ready only after the match has begun, so the wait for providers ends
    // but the run must still hold.
    tutorial.ready = true;
    RunFrames(5);
    EXPECT_EQ(Story(), "");
    EXPECT_EQ(queue.StateSummary(), "WaitingForHomeTab (AppStart), budget left 99");

    home.inMatch = false;
    // The unfinished app-start run is dropped first, provider by provider, and the new run starts
    // its first action before the call returns.
    queue.StartRun(MatchReturn);
    EXPECT_EQ(Story(), "-Tutorial -WeeklyMission Tutorial@MatchReturn ");
    home.inMatch = true;
    tutorial.Finish();
    // Neither the finished action nor this request may start anything now; the run from the match
    // return stays in place with WeeklyMission still ahead.
    queue.StartRun(MidSession);
    RunFrames(5);
    EXPECT_EQ(Story(), "");
    EXPECT_FALSE(missions.done);
    EXPECT_EQ(queue.StateSummary(), "WaitingForHomeTab (MatchReturn), budget left 99");
}

TEST_F(MenuActionQueueTest, ASpentBudgetDropsAllButWhatIsFree) {
    // An action may start while any budget is left, even if it costs more: VictoryPath costs 5 but
    // spends the 1 that remains. OfferSystem then finds 0 and is dropped, while WeeklyMission,
    // made free here, still runs.
    config.appStartMaxActionLimit = 1;
    for (auto& entry : config.entries) entry.cost = entry.id == WeeklyMission ? 0 : 5;
    Popup& path = Add(VictoryPath);
    Add(OfferSystem);
    Add(WeeklyMission);
    RunFrames();
    path.Finish();
    EXPECT_EQ(Story(), "VictoryPath@AppStart -OfferSystem WeeklyMission@AppStart ");
    EXPECT_TRUE(Logged("VictoryPath started (cost 5, spent 1, budget left 0)"));
}

TEST_F(MenuActionQueueTest, ClearingDropsTheRestAndMidSessionRequestsFollowOnce) {
    Popup& tutorial = Add(Tutorial);
    // Asks for a run from inside the clearing. Together with the request made while Tutorial was
    // running, it must lead to one mid-session run, not two.
    Add(WeeklyMission).whenDropped = [&] { queue.StartRun(MidSession); };
    queue.StartRun(MidSession);
    EXPECT_EQ(Story(), "") << "left to the app-start run";
    RunFrames();
    queue.StartRun(MidSession);
    tutorial.Finish(ClearQueue);
    tutorial.Finish();
    EXPECT_EQ(Story(), "Tutorial@AppStart -WeeklyMission Tutorial@MidSession ");
    EXPECT_TRUE(queue.IsIdle());
}

TEST_F(MenuActionQueueTest, AMatchReturnAbandonsTheRunUnderWay) {
    Popup& tutorial = Add(Tutorial);
    Add(WeeklyMission);
    RunFrames();
    // The copy stands for an action that reports back after its run was abandoned. If it counted,
    // it would end Tutorial in the new run and bring WeeklyMission forward.
    const MenuActionDone late = tutorial.done;
    queue.StartRun(MidSession);
    queue.StartRun(MatchReturn);
    late(Continue);
    EXPECT_EQ(Story(), "Tutorial@AppStart -WeeklyMission Tutorial@MatchReturn ");
    tutorial.Finish();
    // Tutorial's callback has been used up by the line before, so a second call must not finish
    // WeeklyMission, which is now running.
    tutorial.Finish();
    EXPECT_EQ(queue.StateSummary(), "Running (MatchReturn), budget left 98");
    popups.back().Finish();
    EXPECT_EQ(Story(), "WeeklyMission@MatchReturn ");
}

TEST_F(MenuActionQueueTest, AProviderMayStartAnotherRunWhileItIsDropped) {
    Popup &path = Add(VictoryPath), &offers = Add(OfferSystem);
    // The new run begins while the old one is still being cleared, and it must include OfferSystem
    // again although that was the provider just dropped.
    offers.whenDropped = [&] { queue.StartRun(MatchReturn); };
    RunFrames();
    path.Finish(ClearQueue);
    EXPECT_EQ(Story(), "VictoryPath@AppStart -OfferSystem VictoryPath@MatchReturn ");
    path.Finish();
    EXPECT_EQ(Story(), "OfferSystem@MatchReturn ");
}

TEST_F(MenuActionQueueTest, TheAppStartRunWaitsForProvidersAndWarnsOfAStall) {
    Add(LevelUnlock).ready = false;
    Add(Tutorial);
    // Just under the ten-second limit nothing may start; the next 0.2 seconds pass it, and the run
    // goes on without LevelUnlock.
    RunSeconds(9.9);
    EXPECT_EQ(Story(), "");
    RunSeconds(0.2);
    EXPECT_EQ(Story(), "Tutorial@AppStart ");
    EXPECT_TRUE(Logged("LevelUnlock still not ready after 10s, continuing without it"));
    RunSeconds(30);
    EXPECT_TRUE(Logged("Tutorial has not reported done after 30s"));
}

TEST_F(MenuActionQueueTest, TheReturnFromTheTutorialTakesThePlaceOfTheAppStart) {
    home.inTutorial = true;
    Popup& tutorial = Add(Tutorial);
    // Finishes from inside Run, so the queue must cope with a callback that comes before Run has
    // returned.
    tutorial.whenRun = [&] { tutorial.Finish(); };
    RunFrames(3);
    home.inTutorial = false;
    // Frames spent in the tutorial level started nothing. This run takes over, and the frames
    // after it must not add an app-start run.
    queue.StartRun(MatchReturn);
    RunFrames(3);
    EXPECT_EQ(Story(), "Tutorial@MatchReturn ");
}

TEST_F(MenuActionQueueTest, AProviderThatLeavesOrThrowsDoesNotHoldTheRun) {
    Add(LevelUnlock);
    Popup& tutorial = Add(Tutorial);
    Add(VictoryPath).whenRun = [] { throw std::runtime_error("no map"); };
    Add(WeeklyMission);
    RunFrames();
    // Destroyed while its action is running and without being unregistered; the queue has to
    // notice by itself and move on in a later frame.
    popups.pop_front();
    RunFrames();
    queue.Unregister(&tutorial);
    EXPECT_EQ(Story(), "LevelUnlock@AppStart Tutorial@AppStart ") << "nothing starts from inside a teardown";
    // VictoryPath throws as it starts, which is reported as an error and counts as its end, so
    // WeeklyMission follows.
    RunFrames();
    EXPECT_EQ(Story(), "VictoryPath@AppStart WeeklyMission@AppStart ");
    EXPECT_NE(TakeErrors(), "");
}

TEST_F(MenuActionQueueTest, TheBlockerHoldsEverythingUntilReleased) {
    Add(Tutorial);
    queue.BlockQueue();
    RunFrames(5);
    EXPECT_EQ(Story(), "");
    // Releasing starts the waiting action within the call; no frame is run afterwards.
    queue.ReleaseQueue();
    EXPECT_EQ(Story(), "Tutorial@AppStart ");
}

}  // namespace
}  // namespace Kestrane
