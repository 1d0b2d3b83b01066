/*
 * Plays videos through a local publisher SDK and checks what the game hears of them. The fixture
 * is mission receiver and callback owner at once, and writes both into story, so one string shows
 * which calls came and in what order.
 */
#include "Scripts/foundation/ads/AdHelper.h"

#include "Scripts/foundation/ads/AdsConfig.h"
#include "Scripts/foundation/sdk/QVKCore.h"
#include "Scripts/foundation/sdk/local/LocalPublisherSdk.h"
#include "Scripts/foundation/storage/LocalStorage.h"
#include "Tests/support/GameTest.h"

namespace Kestrane {
namespace {

class AdHelperTest : public GameTest, public Tracked, public IWeeklyMissionProgress {
protected:
    AdHelperTest() { AdHelper::SetWeeklyMissions(this); }

    void ReportProgress(WeeklyMissionGoalType goal, int) override { story += EnumName(goal) + " "; }
    static void Use(AdPlayback ads) { QVKCore::Install(std::make_unique<LocalPublisherSdk>("", ads)); }
    void ShowReward(Owner owner) {
        AdHelper::ShowReward("chest", owner, [this](bool rewarded) { story += rewarded ? "rewarded " : "refused "; });
    }

    std::string story;
};

TEST_F(AdHelperTest, HowAVideoEnds) {
    const std::pair<AdPlayback, const char*> cases[] = {
        {AdPlayback::Watch, "WatchRewardedVideo rewarded "}, {AdPlayback::Decline, "refused "}, {AdPlayback::None, ""}};
    // Game time stands still, and the videos must end all the same.
    Time::SetScale(0);
    for (const auto& [ads, expected] : cases) {
        Use(ads);
        ShowReward(this);
        RunSeconds(5);
        // The exchange also empties the story for the next case.
        EXPECT_EQ(std::exchange(story, {}), expected);
    }
    EXPECT_EQ(EventsNamed("ShowReward").size(), 3u);
}

TEST_F(AdHelperTest, ASecondVideoIsRefusedAndAnOwnerThatHasGoneIsNotCalled) {
    // The temporary owner is gone when this statement ends, but its video plays on: the second
    // request is refused, and the mission still counts the first.
    ShowReward(Tracked());
    ShowReward(this);
    RunSeconds(5);
    EXPECT_EQ(story, "refused WatchRewardedVideo ");
}

TEST_F(AdHelperTest, InterstitialsStartAtFiveBattlesUnlessSwitchedOff) {
    const auto shows = [this] {
        int calls = 0;
        AdHelper::ShowInter("battle_end", this, [&] { ++calls; });
        // Read before time runs: true means that something held the callback back. Either way it
        // must come exactly once.
        const bool waited = calls == 0;
        RunSeconds(5);
        EXPECT_EQ(calls, 1);
        return waited;
    };
    LocalStorage::SetLevel(4);
    EXPECT_FALSE(shows());
    LocalStorage::SetLevel(5);
    EXPECT_TRUE(shows());
    Use(AdPlayback::None);
    EXPECT_FALSE(shows());
    // Videos are available again, so only the switch below can stop the next one.
    Use(AdPlayback::Watch);
    Asset<AdsConfig>::Load("AdsConfig")->isInterstitialEnabled = false;
    EXPECT_FALSE(shows());
}

}  // namespace
}  // namespace Kestrane
