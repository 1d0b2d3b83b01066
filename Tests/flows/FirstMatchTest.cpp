/*
 * Drives a new player's first match, once by missing on purpose and once by winning. The
 * constructor launches without the stored tutorial marks, so the lessons run from the start. The
 * second test then relaunches on the same save to find the moment at which the tutorial counts as
 * done.
 */
#include "Scripts/foundation/storage/LocalStorage.h"
#include "Tests/flows/FlowTest.h"
#include "Tools/drive/AutoPlayer.h"

namespace Kestrane {
namespace {

class FirstMatch : public FlowTest {
protected:
    FirstMatch() {
        StartAsNewPlayer();
        Launch();
    }

    bool IsTutorial() { return Do("state")["tutorial"] == Json(true); }
};

TEST_F(FirstMatch, MissingEveryRoundGivesAnotherMagazine) {
    Do("until state Aiming");
    Do("until text 'Drag to aim' 2");
    for (int round = 0; round < 3; ++round) AutoPlayer(Player(), 1).ShootAt({0, 3.5f, 50});
    Do("until state PrepareAiming 5");
    Do("until text 'Hit 3 targets' 2");
    Do("until state Aiming 5");
}

TEST_F(FirstMatch, IsWonByTouchesAndRememberedOnlyOnceTheResultIsLeft) {
    Do("until state PrepareAiming");
    EXPECT_EQ(Do("autoplay 1")["won"], Json(true));
    const std::string events = Do("events").Dump();
    for (const char* step : {"tutorial_started", "3_target_destroyed", "hide_stage_started", "3_money_collected"})
        EXPECT_NE(events.find(step), std::string::npos) << step;
    EXPECT_EQ(LocalStorage::GetLevel(), 1);

    // The won match was not left through Continue, so the relaunched game is expected to play the
    // tutorial again instead of opening the menu.
    Launch();
    Do("until state PrepareAiming");
    Do("autoplay 0.3");
    EXPECT_TRUE(IsTutorial());
    Do("until tappable Continue");
    Do("tap Continue");
    Do("until state Menu");
    Do("wait 0.1");
    EXPECT_FALSE(IsTutorial());

    // This time Continue was tapped, so the launch must end in the menu.
    Launch();
    Do("wait 2");
    EXPECT_EQ(Do("state")["state"], Json("Menu"));

    Do("tap Play");
    Do("until state Aiming");
    EXPECT_TRUE(LocalStorage::GetBool("tutorial_reveal_done"));
}

}  // namespace
}  // namespace Kestrane
