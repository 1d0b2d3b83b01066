/*
 * Drives the launched game through text commands and checks its cheat console, both from the
 * screen and from the live objects behind it. A test first launches to the home menu, then reaches
 * a cheat in one of two ways: by opening the console with corner taps and a code and tapping its
 * rows, or by the "console <tab> <row>" command, which needs no open console. Results are read
 * from visible text, from managers and services, or from the driver's own answers.
 */
#include "Engine/scene/Scenes.h"
#include "Scripts/foundation/remote/RemoteConfigOverrides.h"
#include "Scripts/home/console/CheatConsole.h"
#include "Scripts/home/console/DeveloperCheats.h"
#include "Scripts/home/tutorials/MenuTutorialRunner.h"
#include "Scripts/match/area_effects/AoeVfxInstance.h"
#include "Scripts/match/flow/GameManager.h"
#include "Scripts/match/levels/LevelsManager.h"
#include "Scripts/progression/chests/ChestConfig.h"
#include "Scripts/progression/currencies/CurrenciesManager.h"
#include "Scripts/progression/gear/GearDatabase.h"
#include "Tests/flows/FlowTest.h"

namespace Kestrane {
namespace {

class ConsoleFlow : public FlowTest {
protected:
    // The code goes into the options before Launch, so that the app starts with it.
    void LaunchHome(std::string code = "2468") {
        options.build.consoleAccessCode = std::move(code);
        Launch();
        Do("home");
    }
    // Taps add up across calls: nine and then one make the ten that bring up the prompt. The wait
    // at the end gives the screen time to change before a test looks at it.
    void TapCorner(int times) {
        for (int i = 0; i < times; ++i) Do("tap 30 230");
        Do("wait 0.4");
    }
    // Needs a fresh launch with the default code, since 2468 is typed literally. Once the console
    // is unlocked each tap toggles it, so ten taps would end where they began and bring no prompt.
    void Open() {
        TapCorner(10);
        Do("tap Code");
        Do("type 2468");
        Do("key Return");
        Do("wait 0.4");
    }
    // Waits up to five seconds for the control, so callers need no waits of their own after a
    // screen change. The quotes keep names with spaces together as one word; a name that holds a
    // single quote would break the command.
    void Tap(const std::string& what) {
        Do("until tappable '" + what + "' 5");
        Do("tap '" + what + "'");
        Do("wait 0.1");
    }
    // Matches any part of an element's text, so include the value when it matters: "Bot Hiding:
    // Use Faster Algorithm" alone would match both ON and OFF.
    bool Visible(const std::string& text) {
        // Held in a local so that the answer outlives the loop over its elements.
        const Json answer = Do("ui");
        for (const Json& element : answer["elements"].Items()) {
            if (element["text"].AsString().find(text) != std::string::npos) return true;
        }
        return false;
    }
    // Looks the console up on each call, so it stays right after a relaunch. It must not be called
    // before a launch.
    static CheatConsole& Console() { return *FindInScenes<CheatConsole>(); }
};

TEST_F(ConsoleFlow, WithoutACodeTheCornerTakesNoTouches) {
    LaunchHome("");
    // Two more taps than the prompt needs when there is a code, so a missing prompt can't be
    // blamed on too few taps.
    TapCorner(12);
    EXPECT_FALSE(Visible("Developers only"));
    EXPECT_FALSE(Console().IsShown());
}

TEST_F(ConsoleFlow, TheHiddenStripLeavesTheButtonsBesideItTheirTouches) {
    options.stored["trophies"] = 101;  // Enough for the gem video in the top left corner.
    LaunchHome();
    // The until command throws when the time runs out, so not throwing is the whole check: the
    // button beside the tapped corner can be reached.
    EXPECT_NO_THROW(Do("until tappable GemRvButton/Free 5"));
}

TEST_F(ConsoleFlow, TenTapsAndTheCodeOpenItAndThenEveryTapTogglesIt) {
    LaunchHome();
    TapCorner(9);
    EXPECT_FALSE(Visible("Developers only"));
    TapCorner(1);
    EXPECT_TRUE(Visible("Developers only"));
    Tap("Password/Frame/Close");  // Closing the prompt starts the count again.
    // Had the earlier ten taps still counted, the prompt would already show during these nine.
    TapCorner(9);
    EXPECT_FALSE(Visible("Developers only"));
    TapCorner(1);

    Do("tap Code");
    Do("type 1357");
    Do("key Return");
    EXPECT_FALSE(Console().IsShown());  // A wrong code leaves the prompt up.
    EXPECT_TRUE(Visible("Developers only"));
    Do("tap Code");
    // Clears the four digits of the wrong code; otherwise the field would hold 13572468.
    for (int i = 0; i < 4; ++i) Do("key Backspace");
    Do("type 2468");
    Tap("Enter");
    EXPECT_TRUE(Console().IsShown());
    EXPECT_TRUE(Console().IsUnlocked());

    // From here on the console is unlocked, so a single tap hides it and the next shows it, with
    // no prompt between.
    TapCorner(1);
    EXPECT_FALSE(Console().IsShown());
    TapCorner(1);
    EXPECT_TRUE(Console().IsShown());
    const std::vector<std::string> first{"General", "Gameplay", "Economy", "League", "Gear", "Arena", "Remote Config", "Feature Toggles"};
    std::vector<std::string> tabs = Console().TabNames();
    // Compares the leading eight tabs and lets more follow. The min keeps a shorter list from
    // being padded with empty names, which would blur the failure message.
    tabs.resize(std::min(tabs.size(), first.size()));
    EXPECT_EQ(tabs, first);
}

TEST_F(ConsoleFlow, RowsRunTheirCommandsAndShowTheirValues) {
    LaunchHome();
    Open();
    Tap("Set Money");
    Do("type 4321");
    Do("key Return");
    EXPECT_EQ(CurrenciesManager::Instance()->GetValue(CurrencyType::Money), 4321);

    // A tab's control is named by its title plus "Tab", with spaces kept, as in "Remote
    // ConfigTab".
    Tap("GameplayTab");
    Do("wait 0.2");
    EXPECT_TRUE(Visible("Bot Hiding: Use Faster Algorithm: ON"));
    Tap("Bot Hiding: Use Faster Algorithm");
    EXPECT_TRUE(Visible("Bot Hiding: Use Faster Algorithm: OFF"));
    EXPECT_TRUE(Visible("Win Streak: 0"));

    // The read-outs come first in their tab, and the picker sets the next level of the chosen arena.
    Tap("ArenaTab");
    EXPECT_TRUE(Visible("Pending Variant Override: None"));
    // Runs the row without touching its pickers, so the checks below also pin their starting
    // choice: the first arena and its first variant.
    Tap("Set Variant/Run");
    LevelsManager& levels = *FindInScenes<LevelsManager>();
    EXPECT_TRUE(levels.HasCheatVariantOverride(levels.GetArena(0)));
    EXPECT_TRUE(Visible("Pending Variant Override: " + levels.GetArena(0).Variants[0].prefab));
}

TEST_F(ConsoleFlow, TheGearCommandsFillAndEmptyTheBag) {
    LaunchHome();
    const GearDatabase& gear = Service<GearDatabase>();
    const auto owned = [&] { return gear.GearDictionary().size(); };
    // Starts the counts from zero, whatever gear a new profile holds.
    Do("console Gear 'Clear Gear'");
    EXPECT_EQ(owned(), 0u);
    Do("console Gear 'Add Random Gear'");
    EXPECT_EQ(owned(), 1u);
    // Adds three items to the one already there: 1 + 3 = 4.
    Do("console Gear 'Grant Mergeable Gear'");
    EXPECT_EQ(owned(), 4u);
    // The holiday chest's items, as many as it holds.
    Do("console Gear 'Add Santa Gear'");
    // The expected number is read from the chest's config, so retuning the chest doesn't break the
    // test. With an itemCount of 5 it would be 4 + 5 = 9.
    EXPECT_EQ(owned(), 4u + size_t(Asset<ChestConfig>::Load(DeveloperCheats::SantaBundleChestPath)->itemCount));
}

TEST_F(ConsoleFlow, TheTutorialSwitchesTurnTheirSequencesOffUntilTheGameEnds) {
    LaunchHome();
    MenuTutorialRunner& runner = *FindInScenes<MenuTutorialRunner>();
    EXPECT_EQ(Do("console 'Feature Toggles' 'Tutorial: Merge'")["text"], Json("Tutorial: Merge: OFF"));
    EXPECT_FALSE(runner.GetConfig(TutorialType::Merge)->isEnabled);
    // Even straight after a reset, the switched-off tutorial must refuse to start.
    runner.ResetMenuTutorial(TutorialType::Merge);
    EXPECT_FALSE(runner.TryStart(TutorialType::Merge));
    // A second launch stands for restarting the game. The runner above belongs to the first
    // launch, so the last check looks it up again.
    Launch();
    Do("home");
    EXPECT_TRUE(FindInScenes<MenuTutorialRunner>()->GetConfig(TutorialType::Merge)->isEnabled);
}

TEST_F(ConsoleFlow, ARemoteOverrideIsChosenAndDropped) {
    LaunchHome();
    const std::vector<std::string> files = RemoteConfigOverrides::FileNames();
    // An assertion that stops the test, because files[0] is undefined on an empty list.
    ASSERT_FALSE(files.empty());
    const std::string file = files[0];
    Open();
    Tap("Remote ConfigTab");
    EXPECT_TRUE(Visible("Reverting any value to default requires app restart"));
    EXPECT_TRUE(Visible(file + ": None"));

    const std::string variant = RemoteConfigOverrides::GetVariants(file).at(0);
    // The row has two parts: Choice opens the list of variants, and Run applies the one picked.
    Tap("Apply " + file + "/Choice");
    Tap(variant);
    Tap("Apply " + file + "/Run");
    EXPECT_EQ(RemoteConfigOverrides::GetSelectedVariant(file), variant);
    EXPECT_TRUE(Visible(file + ": " + variant));

    // Dropping the override takes the same path with None. Only the selection is checked, because
    // the values themselves return to default after a restart.
    Tap("Apply " + file + "/Choice");
    Tap("None");
    Tap("Apply " + file + "/Run");
    EXPECT_EQ(RemoteConfigOverrides::GetSelectedVariant(file), "");
}

TEST_F(ConsoleFlow, AQuickWinPlaysAWholeMatchFromTheMenuOnly) {
    LaunchHome();
    const int trophies = Do("state")["trophies"].AsInteger();
    Do("console Gameplay 'Quick Win (Menu > Victory)'");
    Do("until state Victory 120");
    // Whatever speed the match was played at, time must run normally again by the victory.
    EXPECT_EQ(Do("state")["time_scale"], Json(1.0f));
    Do("home");
    EXPECT_GT(Do("state")["trophies"].AsInteger(), trophies);

    Do("log");
    Do("tap Play");
    Do("until state Aiming 30");
    Do("console Gameplay 'Quick Lose (Menu > Defeat)'");
    // The refused command doesn't make Do throw; the refusal shows up as a log line, so the lines
    // are searched for it.
    bool warned = false;
    const Json log = Do("log");
    for (const Json& line : log["lines"].Items())
        warned |= line["text"].AsString().find("Quick Lose only works from the main menu") != std::string::npos;
    EXPECT_TRUE(warned);
    // Reaching Defeat this way shows that the refused cheat left the match running.
    Do("console General Lose");
    Do("until state Defeat 10");
}

TEST_F(ConsoleFlow, ATestZoneAppearsWhereTheBotHidesAndFadesAfterItsTime) {
    LaunchHome();
    // Gathers the zones under inactive objects too, then drops those that are not playing, so idle
    // instances don't count. It searches afresh on each call.
    const auto playing = [] {
        std::vector<AoeVfxInstance*> zones = Scenes::World().Find("ZoneTester")->GetComponentsInChildren<AoeVfxInstance>(Inactive::Include);
        std::erase_if(zones, [](const AoeVfxInstance* zone) { return !zone->IsActive(); });
        return zones;
    };
    Do("console Gameplay 'Spawn AOE VFX'");
    const auto zones = playing();
    ASSERT_EQ(zones.size(), 1u);
    EXPECT_EQ(zones[0]->Id(), AoeVfxId::Frost);
    EXPECT_EQ(zones[0]->Radius(), 3);
    EXPECT_EQ(zones[0]->Object().Position(), Vec3(0, 0, 50.75f));
    EXPECT_TRUE(zones[0]->Object().IsActiveInHierarchy());

    // Three seconds of effect leave three more for the fade.
    Do("wait 6");
    EXPECT_TRUE(playing().empty()) << "it stops after three seconds and is gone once its mist has faded";
}

}  // namespace
}  // namespace Kestrane
