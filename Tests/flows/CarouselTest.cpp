/*
 * Launches the home screen with a chosen number of trophies and checks the arena carousel: moving
 * between cards, locking and unlocking them, and what happens to the buttons around it meanwhile.
 * Tests act through flow commands such as taps and drags or change the trophies directly, then
 * read back the card index, the padlocks, the tappable controls and the reported events. Reading
 * events uses them up, so each check sees only what was reported since the one before.
 */
#include "Engine/scene/Scenes.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "Scripts/foundation/remote/RemoteConfigController.h"
#include "Scripts/foundation/remote/RemoteEntry.h"
#include "Scripts/foundation/windows/TweenWindow.h"
#include "Scripts/home/carousel/LevelCard.h"
#include "Scripts/home/carousel/LevelSelector.h"
#include "Scripts/home/victory_path/VictoryPathManager.h"
#include "Scripts/match/flow/GameManager.h"
#include "Scripts/match/rating/RatingHelper.h"
#include "Scripts/progression/ammo/SpecialAmmoController.h"
#include "Scripts/progression/loadout/MenuButtons.h"
#include "Tests/flows/FlowTest.h"

namespace Kestrane {
namespace {

// The arenas open at 0, 400, 1000, 2000 and 3500 trophies.
class CarouselTest : public FlowTest {
protected:
    void LaunchWithTrophies(int trophies, int battles = 30) {
        // The stored values have to be in place before Launch, which starts the game from them.
        // The events are read once at the end to throw away those of the launch.
        options.stored["trophies"] = trophies;
        options.stored["_lvl"] = battles;
        SkipLiveEventIntros();
        Launch();
        Do("home");
        Do("events");
    }

    static LevelSelector& Carousel() { return *FindInScenes<LevelSelector>(); }
    static void SetTrophies(int trophies) { FindInScenes<RatingHelper>()->Rating().SetValue(trophies); }
    /// The cards that show a padlock, as "01100".
    /// What each card's Victory Path hint says, "-" where it shows none.
    static std::vector<std::string> Hints() {
        std::vector<std::string> hints;
        for (const LevelCard* card : FindAllInScenes<LevelCard>(Inactive::Include)) {
            const SceneObject* hint = card->Object().Find("VictoryPathHint");
            // A card without a hint and a card whose hint is switched off both give "-", so the
            // list keeps one entry per card and can be indexed like the cards.
            hints.push_back(hint && hint->IsActiveSelf() ? hint->GetComponentInChildren<Text>()->GetText() : "-");
        }
        return hints;
    }
    static std::string Locks() {
        std::string locks;
        // One digit per card, in card order: "01111" means that only the first arena is open.
        for (const LevelCard* card : FindAllInScenes<LevelCard>(Inactive::Include)) locks += card->Locked() ? '1' : '0';
        return locks;
    }

    /// The new events of these names, each as "name key=value ...", with only the keys asked for.
    std::vector<std::string> Events(const std::vector<std::pair<std::string, std::vector<std::string>>>& wanted) {
        std::vector<std::string> found;
        const Json answer = Do("events");
        // The events form the outer loop, so the result follows the order of sending and not the
        // order of the wanted names. Dump keeps the quotes around strings, which is why the
        // expected lines read switch_type="manual" but missionID=2.
        for (const Json& event : answer["events"].Items()) {
            for (const auto& [name, keys] : wanted) {
                if (event["name"].AsString() != name) continue;
                std::string line = name;
                for (const std::string& key : keys) line += " " + key + "=" + event["params"][key].Dump();
                found.push_back(line);
            }
        }
        return found;
    }
    /// Which of the controls below the carousel can be tapped, by the end of their paths.
    std::string TappableButtons() {
        std::string found;
        const Json ui = Do("ui");
        // The result follows this list and not the layout on screen. Only the part after the last
        // slash is kept, so the gem and chest video buttons both appear as "Free"; the break lets
        // each ending count once even if several elements match.
        for (const std::string_view end :
             {"/ChestTrack", "/GemRvButton/Free", "/ChestRvButton/Free", "/OpenAmmo", "/FreeMoney", "/OpenBoosters"}) {
            for (const Json& element : ui["elements"].Items()) {
                if (element["tappable"].AsBool() && element["path"].AsString().ends_with(end)) {
                    found += std::string(found.empty() ? "" : " ") + std::string(end.substr(end.rfind('/') + 1));
                    break;
                }
            }
        }
        return found;
    }
    static TweenWindow& AmmoButtonView() {
        return *FindInScenes<AmmoInventoryButton>(Inactive::Include)->Object().Find("OpenAmmo")->GetComponent<TweenWindow>();
    }
    std::vector<std::string> Switches() {
        return Events({{"arenaSwitch", {"previous_missionID", "current_missionID", "switch_type"}}, {"missionCompleted", {"missionID"}}});
    }
};

TEST_F(CarouselTest, TheArrowsStopAtTheEndsAndReportOnlyRealSwitches) {
    LaunchWithTrophies(5000);
    EXPECT_EQ(Carousel().CurrentLevelIndex(), 4);
    EXPECT_ANY_THROW(Do("until tappable Next 0.5"));  // Hidden on the last arena.
    // Index 5 lies past the fifth and last card, so the call must change nothing. The single event
    // expected further down shows that it was not reported either.
    Carousel().MoveTo(5, false, "manual");
    EXPECT_EQ(Carousel().CurrentLevelIndex(), 4);

    Do("tap Previous");
    Do("wait 0.5");
    EXPECT_EQ(Carousel().CurrentLevelIndex(), 3);
    // The index counts from 0 and missionID from 1, so going from index 4 to 3 is reported as 5 to
    // 4.
    EXPECT_EQ(Switches(), std::vector<std::string>{R"(arenaSwitch previous_missionID=5 current_missionID=4 switch_type="manual")"});
    Do("until tappable Next 1");
}

TEST_F(CarouselTest, AShortDragSnapsBackAndALongOneMovesOneCard) {
    LaunchWithTrophies(5000);
    Do("drag 300 500 240 500 0.3");  // Well under a quarter of a card.
    Do("wait 0.5");
    EXPECT_EQ(Carousel().CurrentLevelIndex(), 4);
    EXPECT_TRUE(Switches().empty());

    Do("drag 500 500 -400 500 0.3");  // Past the edge, towards the first arena.
    Do("wait 0.5");
    EXPECT_EQ(Carousel().CurrentLevelIndex(), 4);
    // This drag covers most of the screen's width and still may move only one card. The single
    // event also shows that the drag past the edge reported nothing.
    Do("drag 40 500 530 500 0.3");
    Do("wait 0.5");
    EXPECT_EQ(Carousel().CurrentLevelIndex(), 3);
    EXPECT_EQ(Switches(), std::vector<std::string>{R"(arenaSwitch previous_missionID=5 current_missionID=4 switch_type="manual")"});
}

TEST_F(CarouselTest, ASwipeThatStartsOnASideButtonTurnsItAndATapStillOpensTheButton) {
    LaunchWithTrophies(5000);
    const std::string centre = CentreOf("OfferButtonsLeft/WeeklyMissionsButton/Face");
    ASSERT_FALSE(centre.empty());
    // The centre is text of the form "x y", and the part after the space is used again as the end
    // height to keep the swipe level. A centre of "60 300" gives "drag 60 300 530 300 0.3".
    Do("drag " + centre + " 530 " + centre.substr(centre.find(' ') + 1) + " 0.3");
    Do("wait 0.5");
    EXPECT_EQ(Carousel().CurrentLevelIndex(), 3);
    EXPECT_ANY_THROW(Do("until text 'Weekly missions' 0.5")) << "A swipe is no tap.";
    Do("tap WeeklyMissionsButton/Face");
    EXPECT_NO_THROW(Do("until text 'Weekly missions' 3"));
}

TEST_F(CarouselTest, TwoThresholdsAtOnceShowOnlyTheHigherUnlockAndAFallRelocks) {
    LaunchWithTrophies(100);
    EXPECT_EQ(Locks(), "01111");

    SetTrophies(1000);  // A developer command in the menu.
    EXPECT_EQ(Locks(), "00011");
    // Going from 100 to 1000 passes both 400 and 1000. Only the higher step is reported: arena 2
    // as completed and one switch from 1 straight to 3, with nothing for arena 1.
    EXPECT_EQ(Switches(), (std::vector<std::string>{"missionCompleted missionID=2",
                                                    R"(arenaSwitch previous_missionID=1 current_missionID=3 switch_type="auto")"}));
    EXPECT_EQ(Carousel().CurrentLevelIndex(), 2);
    Do("wait 4");
    EXPECT_FALSE(Carousel().IsActiveCardLocked());
    Do("until tappable Play 1");

    // 300 is below the second arena's 400, so every card but the first locks again. The carousel
    // returns to the first card without reporting a switch.
    SetTrophies(300);
    EXPECT_EQ(Locks(), "01111");
    Do("wait 0.5");
    EXPECT_EQ(Carousel().CurrentLevelIndex(), 0);
    EXPECT_TRUE(Switches().empty());
}

TEST_F(CarouselTest, AnUnlockSlidesTheSideListsOffTheScreenAndBackToWhereTheyWere) {
    LaunchWithTrophies(100);
    const auto left = [&](std::string_view button) {  // Of the button's face, on screen; none when it is not shown.
        const Json ui = Do("ui");
        for (const Json& element : ui["elements"].Items()) {
            if (element["path"].AsString().ends_with(std::string(button) + "/Face"))
                return std::optional(element["rect"].Items()[0].AsInteger());
        }
        return std::optional<int64_t>();
    };
    const auto missions = left("WeeklyMissionsButton"), league = left("LeagueButton");
    // Both buttons must be found now. Otherwise the last two comparisons could pass by comparing
    // nothing with nothing.
    ASSERT_TRUE(missions && league);
    SetTrophies(450);
    Do("wait 0.8");
    EXPECT_LT(left("WeeklyMissionsButton").value_or(-1000), 0) << "off the left side";
    EXPECT_GT(left("LeagueButton").value_or(1000), 540) << "off the right side";
    Do("wait 3");
    EXPECT_EQ(left("WeeklyMissionsButton"), missions);
    EXPECT_EQ(left("LeagueButton"), league);
}

TEST_F(CarouselTest, AnUnlockClearsAwayOnlyTheAmmunitionAndBoosterButtonsAndBringsThemBack) {
    LaunchWithTrophies(500);  // Enough for the video buttons.
    const std::string all = "ChestTrack Free Free OpenAmmo FreeMoney OpenBoosters";
    ASSERT_EQ(TappableButtons(), all);
    SetTrophies(1000);
    // At 0.8 s the unlock is still playing, so this catches the buttons while they are away; the
    // longer wait below lets it finish.
    Do("wait 0.8");
    EXPECT_EQ(TappableButtons(), "ChestTrack Free Free FreeMoney");
    Do("wait 3");
    EXPECT_EQ(TappableButtons(), all);
}

TEST_F(CarouselTest, LeavingTheHomePageTakesTheFeatureButtonsAwayAndComingBackBringsThemIn) {
    LaunchWithTrophies(500);
    Do("tap TabBar/ShopTab");
    Do("wait 1");
    // Asks the view itself whether it is active, because a button that cannot be tapped might
    // merely be off screen with its page.
    EXPECT_FALSE(AmmoButtonView().IsActive());
    Do("tap TabBar/HomeTab");
    Do("wait 1");
    EXPECT_EQ(TappableButtons(), "ChestTrack Free Free OpenAmmo FreeMoney OpenBoosters");
}

TEST_F(CarouselTest, AnArenaReachedInAMatchUnlocksWhenTheHomeScreenIsBack) {
    LaunchWithTrophies(395);
    Do("tap Play");
    Do("until state Aiming 30");
    SetTrophies(420);  // As the result screen will.
    // The trophies now pass 400, but the padlock must stay until the home screen returns, so that
    // the player gets to see the unlock.
    EXPECT_EQ(Locks(), "01111");
    Do("autoplay 1");
    Do("home");
    EXPECT_EQ(Locks(), "00111");
    EXPECT_EQ(Carousel().CurrentLevelIndex(), 1);
    EXPECT_EQ(Switches(), (std::vector<std::string>{"missionCompleted missionID=1",
                                                    R"(arenaSwitch previous_missionID=1 current_missionID=2 switch_type="auto")"}));
}

TEST_F(CarouselTest, DuringAVictoryPathRunTheLowerCardsNameTheArenaThatCounts) {
    LaunchWithTrophies(2500, 40);  // The fourth arena is the highest.
    VictoryPathManager& path = Service<VictoryPathManager>();
    // The hints depend on an active run, so the test stops here if the stored progress has not
    // started one.
    ASSERT_EQ(path.Phase(), VictoryPathPhase::Active);
    const std::string counts = std::string(
        "<font=\"Tektur-Bold SDF\">PLAY <mark=#1E0C61B2><color=#dcfe4b> AREA 4 </color></mark> FOR "
        "VICTORY PATH");
    // Only the three open arenas below the highest carry the hint. The fourth is the one that
    // counts, and the fifth is still locked at 2500 trophies.
    EXPECT_EQ(Hints(), (std::vector<std::string>{counts, counts, counts, "-", "-"}));

    SetTrophies(3600);  // The last arena opens, and now it counts.
    Do("wait 4");
    EXPECT_EQ(Hints()[3], std::string("<font=\"Tektur-Bold SDF\">PLAY <mark=#1E0C61B2><color=#dcfe4b> AREA 5 </color></mark> FOR "
                                      "VICTORY PATH"));
    EXPECT_EQ(Hints()[4], "-");
}

TEST_F(CarouselTest, ARemoteSwitchTakesTheAmmunitionButtonAwayAndBack) {
    LaunchWithTrophies(500);
    Do("until tappable OpenAmmo 1");
    SpecialAmmoController& ammo = *FindInScenes<SpecialAmmoController>();
    const auto apply = [&](bool enabled) {
        ammo.SetFeatureEnabled(enabled);
        // The first pair of parentheses gets the event and the second raises it. Changing the
        // switch does not redraw the button by itself, which the second half of this test makes
        // use of.
        RemoteConfigController::OnRemoteConfigApplied()();
        Do("wait 0.5");
    };
    apply(false);
    EXPECT_ANY_THROW(Do("until tappable OpenAmmo 0.5"));
    apply(true);
    Do("until tappable OpenAmmo 1");

    // Switched off but not yet redrawn: the carousel's calls leave the view alone.
    ammo.SetFeatureEnabled(false);
    MenuButtonBase& button = *FindInScenes<AmmoInventoryButton>();
    button.Hide();
    button.SetVisible(false, 0, true);
    EXPECT_TRUE(AmmoButtonView().IsActive());
    ammo.SetFeatureEnabled(true);
    // The same call that was ignored a moment ago must work once the feature is on again, which
    // shows that the switch was what held it back.
    button.Hide();
    EXPECT_FALSE(AmmoButtonView().IsActive());
}

TEST_F(CarouselTest, WithoutTheSuggestionEveryCardCentresItsPictureAndFillsTheSuggestionsPlace) {
    LaunchWithTrophies(500);
    // For each card, where its picture stands in its frame and whether the filler shows: "0-" on the bottom, "0.5+" centred.
    const auto layouts = [] {
        std::string found;
        for (const LevelCard* card : FindAllInScenes<LevelCard>(Inactive::Include)) {
            const float pivot = card->Object().Find("Island/Picture")->GetComponent<RectTransform>()->Pivot().y;
            found += fmt::format("{}{} ", pivot, card->Object().Find("Filler")->IsActiveSelf() ? '+' : '-');
        }
        return found;
    };
    EXPECT_EQ(layouts(), "0- 0- 0- 0- 0- ");
    // Applying the downloaded section changes only the settings; the cards take on the new layout
    // when the event below is raised.
    Asset<RemoteEntry>::Load("Config/Gear/LevelUpSuggestionConfig")
        ->Apply(RemoteFile(R"({"LevelUpSuggestionConfig": {"isEnabled": false, "battlesUntilUnlock": 4}})"));
    RemoteConfigController::OnRemoteConfigApplied()();
    EXPECT_EQ(layouts(), "0.5+ 0.5+ 0.5+ 0.5+ 0.5+ ");
}

}  // namespace
}  // namespace Kestrane
