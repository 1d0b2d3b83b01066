/*
 * Asks the intro manager to start matches and counts how often its callback runs, which tells
 * whether an intro came in between. With nothing new to show the match starts at once; otherwise
 * the start waits until the intro has been played through.
 */
#include "Engine/scene/Scenes.h"
#include "Scripts/home/intros/SpecialItemIntroManager.h"
#include "Scripts/match/levels/LevelsManager.h"
#include "Tests/flows/FlowTest.h"

namespace Kestrane {
namespace {

class SpecialItemIntroTest : public FlowTest {
protected:
    static constexpr int Harbour = 0, Temple = 2;

    /// Whether the match may start at once.
    bool Ask(int arena) {
        const int before = starts;
        FindInScenes<SpecialItemIntroManager>()->TryShowIntro(arena, [this] { ++starts; });
        // Only a callback run inside the call counts here; one that is held back raises the
        // counter after this has returned.
        return starts > before;
    }

    void PlayThrough(const std::string& title) {
        Do("until text '" + title + "' 1");
        Do("wait 0.5");
        Do("tap IntroPlay");
        Do("wait 0.1");
    }

    int starts = 0;
};

TEST_F(SpecialItemIntroTest, EachItemOfTheNextLevelIsIntroducedOnceAndOneAMatch) {
    Launch();
    Do("wait 1");
    EXPECT_TRUE(Ask(Harbour));

    LevelsManager& levels = *FindInScenes<LevelsManager>();
    levels.CheatSetVariant(levels.GetArena(Temple), {"Temple3"});  // It has both items.
    EXPECT_FALSE(Ask(Temple));
    EXPECT_FALSE(Ask(Temple));  // A second finger on Play.
    EXPECT_FALSE(SpecialItemIntroManager::IsSeen(SpecialItemType::MovingWall));
    PlayThrough("Moving walls");
    // Harbour gave one start and the finished intro the other; the repeated ask added none.
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(Do("store")["values"]["SpecialItemIntroSeen_MovingWall"], Json(1));

    EXPECT_FALSE(Ask(Temple));
    PlayThrough("Armor plates");
    EXPECT_TRUE(Ask(Temple));

    Do("console Gameplay 'Reset Special Item Intros'");
    EXPECT_FALSE(Ask(Temple));
}

}  // namespace
}  // namespace Kestrane
