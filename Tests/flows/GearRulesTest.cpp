/*
 * Checks the gear rules from two sides: by calling the running game's services directly, and by
 * tapping through the screens as a player would. A test typically seeds options.stored, launches
 * to the home screen, adds items through the fixture, and then reads strength, money, texts or
 * scene objects back. Services belong to the running game, so they are fetched again after a
 * relaunch, while the save carries the items and what is worn across. The waits matter as much as
 * the taps, because many expectations hold only at a certain moment of an animation.
 */
#include "Engine/animation/Animator.h"
#include "Engine/core/Format.h"
#include "Engine/core/Strings.h"
#include "Engine/render/MeshRenderer.h"
#include "Engine/render/ParticleSystem.h"
#include "Engine/scene/Scenes.h"
#include "Engine/ui/CanvasGroup.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "Engine/ui/UIInspector.h"
#include "Scripts/foundation/remote/RemoteEntry.h"
#include "Scripts/foundation/remote/RemoteFile.h"
#include "Scripts/foundation/storage/LocalStorage.h"
#include "Scripts/match/characters/PlayerController.h"
#include "Scripts/match/flow/GameManager.h"
#include "Scripts/match/rating/RatingHelper.h"
#include "Scripts/match/weapons/PlayerRifle.h"
#include "Scripts/progression/chests/GearChestController.h"
#include "Scripts/progression/gear/EquipmentManager.h"
#include "Scripts/progression/gear/GearFactory.h"
#include "Scripts/progression/gear/GearMergeController.h"
#include "Scripts/progression/gear/GearStatManager.h"
#include "Scripts/progression/gear/UpgradeManager.h"
#include "Scripts/progression/gear/screens/GearDisplay.h"
#include "Scripts/progression/gear/screens/GearUI.h"
#include "Tests/flows/FlowTest.h"

namespace Kestrane {
namespace {

class GearRulesTest : public FlowTest {
protected:
    // Asks the service anew on each call, so the figures stay right after a relaunch has replaced
    // the game.
    FighterStrength Strength() { return Service<UpgradeManager>().PlayerStrength(); }

    // Makes a common item of the named element and adds it to the database without wearing it. No
    // chest, price or screen is involved, but a game must be running, since the database is one of
    // its services. Calling it again with the same name gives a separate item.
    GearItem Own(const std::string& element) {
        const GearItem item = GearFactory::GenerateGear(Asset<GearConfig>::Load("Shop/Gear/" + element), GearRarity::Common, 0, true);
        Service<GearDatabase>().AddGear(item);
        return item;
    }
    // Waits for Play to take a tap, not just to be there, so that the taps that follow reach the
    // home screen.
    void LaunchHome() {
        Launch();
        Do("until tappable Play");
    }
    void OpenTheWeaponWithMoneyToLevelIt() {
        // The money must be stored before the launch, which uses the stored values once and
        // empties them. The rifle's first level costs 100, so 5000 is ample.
        options.stored["money"] = 5000;
        LaunchHome();
        Do("tap GearTab");
        Do("wait 1");
        Do("tap WeaponSlot");
        Do("until tappable Upgrade");
    }
};

TEST_F(GearRulesTest, StatsFollowEquipsLevelsAndMergesAndSurviveARelaunch) {
    LaunchHome();
    EXPECT_EQ(Strength().damage, 25);
    EXPECT_EQ(Strength().health, 100);
    {
        // The block ends the use of this game's services and items before the relaunch below
        // replaces them.
        auto& equipment = Service<EquipmentManager>();
        const GearItem first = equipment.TryGetEquipment(GearSlot::Weapon), second = Own("Whisper");
        equipment.Equip(second);
        // Taking the second rifle off is not expected to bring the first one back: levelling the
        // first leaves the damage at 25, and the second's level is what makes it 28 after the
        // relaunch.
        equipment.UnEquip(second);
        first->LevelUp();
        EXPECT_EQ(Strength().damage, 25);
        second->LevelUp();

        const GearItem kept = Own("SteelPot"), worn = Own("SteelPot");
        equipment.Equip(worn);
        EXPECT_EQ(Strength().health, 115);
        // The worn helmet is spent as an ingredient of one that was on the shelf, so the hat slot
        // has to pass to the kept helmet instead of ending up empty.
        Service<GearMergeController>().Merge(kept, {worn, Own("SteelPot")});
        EXPECT_EQ(equipment.TryGetEquipment(GearSlot::Hat), kept);
        // The cap gets the id that the spent helmet set free. An equipment entry still naming that
        // id would now put the cap on the player, which is why the slot must already point at the
        // kept helmet.
        EXPECT_EQ(Own("FieldCap")->Id, worn->Id);
    }
    LaunchHome();
    // Two rifles, the merged helmet and the cap remain: six items were owned in all, and the merge
    // used up two.
    EXPECT_EQ(Service<GearDatabase>().GearDictionary().size(), 4u);
    EXPECT_EQ(Strength().damage, 28);
    // The common helmet added 15 to the bare 100; merged, it adds 21.
    EXPECT_EQ(Strength().health, 121);
}

TEST_F(GearRulesTest, TrackChestsGiveItemsThatAreEquippedLevelledAndMergedByTouches) {
    // Taps the targets in turn. The pause after each lets the screen settle, so that the next
    // target is looked for where it comes to rest and not halfway through a transition.
    const auto tap = [this](std::initializer_list<std::string> targets) {
        for (const std::string& target : targets) {
            Do("until tappable " + target);
            Do("tap " + target);
            Do("wait 0.7");
        }
    };
    // Enough trophies for two chests: the taps below open one before the relaunch and another
    // after it, with no match played in between.
    options.stored["trophies"] = 220;
    LaunchHome();
    tap({"ChestTrack"});
    LaunchHome();  // In the middle of the opening.
    tap({"GearTab", "Items/SteelPot", "Equip", "HatSlot", "Upgrade", "Close"});
    // 100 bare, 15 for the common helmet and 3 for its one level. The helmet is there although the
    // game was quit while its chest was opening.
    EXPECT_EQ(Strength().health, 118);
    tap({"HomeTab", "ChestTrack", "Collect", "GearTab", "ToMerge"});
    // The three equal taps choose three different helmets, as a merge needs three items. The worn
    // one, with its paid level, is among them.
    tap({"Items/SteelPot", "Items/SteelPot", "Items/SteelPot", "Confirm", "Continue", "ToEquipment", "WeaponSlot", "Upgrade", "Close"});
    tap({"HomeTab"});
    LaunchHome();
    EXPECT_EQ(Strength().health, 121);  // The first tap took the last helmet, so that one is kept, at its first level.
    EXPECT_EQ(Strength().damage, 28);
    for (const auto& [id, item] : Service<GearDatabase>().GearDictionary()) EXPECT_TRUE(item->WasViewed) << id;
    // Three helmets have become one; with the rifle and one more item from the chests that leaves
    // three.
    EXPECT_EQ(Service<GearDatabase>().GearDictionary().size(), 3u);
    // The worn helmet must also reach the body in the scene: the mesh there has to be the very one
    // that the item's model file holds.
    const auto& hat = *Scenes::World().Find("PlayerBody/hat")->GetComponent<MeshRenderer>();
    EXPECT_EQ(hat.GetMesh(), Asset<Mesh>::Load("Models/Characters/Gear/SteelPot.glb#Unisex"));

    Do("tap Play");
    Do("until state Aiming 60");
    // The match has to start from the same figures as the home screen showed, for the fighter's
    // health and for the rifle in the scene.
    EXPECT_EQ(Do("state")["player_health"], Json(121));
    EXPECT_EQ(FindInScenes<GameManager>()->GetPlayerRifle().Damage(), 28);
}

TEST_F(GearRulesTest, TheFirstTrackChestShowsItsMoneyAndThenItsItemCardByCard) {
    options.stored["trophies"] = 150;
    LaunchHome();
    // Compares whole texts, so "Common" is not found inside a longer line.
    const auto shows = [this](const std::string& text) {
        const Json ui = Do("ui");
        for (const Json& element : ui["elements"].Items())
            if (element["text"].AsString() == text) return true;
        return false;
    };
    Do("tap ChestTrack");
    Do("until text Money 3");
    EXPECT_FALSE(shows("Steel Pot"));
    EXPECT_FALSE(shows("Collect"));
    Do("until text 'Steel Pot' 5");
    EXPECT_FALSE(shows("Money"));
    EXPECT_TRUE(shows("Common"));
    EXPECT_FALSE(shows("Collect"));
    Do("until tappable Collect 5");
    EXPECT_TRUE(shows("Steel Pot"));
    EXPECT_TRUE(shows("Common"));  // The last item keeps its rarity until the chest is collected.
    // The item comes unequipped, with the money to level it once.
    GearItem helmet;
    // The chest made this item, so the test holds no reference to it and looks it up by its slot.
    // A new player wears no hat, so there is only the chest's one to find.
    for (const auto& [id, item] : Service<GearDatabase>().GearDictionary())
        if (item->Slot() == GearSlot::Hat) helmet = item;
    ASSERT_TRUE(helmet);
    EXPECT_GE(Do("state")["money"].AsInteger(), Service<GearStatManager>().GetLevelUpPrice(*helmet));
    EXPECT_EQ(Service<EquipmentManager>().TryGetEquipment(GearSlot::Hat), nullptr);
}

TEST_F(GearRulesTest, ATapOnTheTrackBeforeItsChestIsReadyReddensTheCountAndShrinksTheChestAWhile) {
    LaunchHome();
    GearChestController& track = *FindInScenes<GearChestController>();
    ASSERT_FALSE(track.IsChestAvailable());
    // Only the preview of the chest inside the widget shrinks, so its scale is read there and not
    // from the widget itself.
    SceneObject& chest = *track.Object().Find("Preview");
    const Text& count = *track.Object().Find("Bar/Label")->GetComponent<Text>();
    const Color resting = count.GetColor();
    Do("tap ChestTrack");
    // The moment lies in the middle of the effect: the chest is visibly smaller and the count
    // visibly redder, and both are back half a second later.
    Do("wait 0.25");
    EXPECT_LT(chest.LocalScale().x, 0.85f);
    // Red minus green measures how red a colour is whatever its brightness: white gives 1 - 1 = 0
    // and pure red 1 - 0 = 1. A count that merely got brighter or darker in grey would not pass.
    EXPECT_GT(count.GetColor().r - count.GetColor().g, resting.r - resting.g) << "redder";
    Do("wait 0.5");
    // Compared exactly, because the animation has to end on the resting values themselves. A small
    // remainder would add up over repeated taps.
    EXPECT_EQ(chest.LocalScale(), Vec3(1));
    EXPECT_EQ(count.GetColor(), resting);
    EXPECT_TRUE(Contains(Do("sounds").Dump(), "\"Sounds/UI/Negative\""));
}

TEST_F(GearRulesTest, TheTrackSwapsItsCountForItsCallWhileAChestIsReadyAndBackOnceItIsCollected) {
    options.stored["trophies"] = 20;
    LaunchHome();
    GearChestController& track = *FindInScenes<GearChestController>();
    SceneObject& widget = track.Object();
    // Checks the whole look at once, as the two states exclude each other: the count shows only
    // while no chest is ready, and the call, the glow and the blue panel only while one is.
    const auto looks = [&](bool ready) {
        EXPECT_EQ(widget.Find("Bar/Label")->IsActiveSelf(), !ready);
        EXPECT_EQ(widget.Find("Bar/Collect")->IsActiveSelf(), ready);
        EXPECT_EQ(widget.Find("Glow")->IsActiveSelf(), ready);
        EXPECT_EQ(widget.GetComponent<Image>()->GetSprite(), Asset<Sprite>::Load(ready ? "UI/PanelBlue" : "UI/PanelNavy"));
        EXPECT_EQ(widget.Find("Ready")->IsActiveSelf(), ready);
    };
    // Read while the first chest is still to come and kept, since the current stage may move on
    // once that chest is taken.
    const int next = Asset<ChestsData>::Load("Config/Chests/ChestsData")->GetCurrentStage().Trophies;
    EXPECT_EQ(widget.Find("Bar/Label")->GetComponent<Text>()->GetText(), Format("<sprite name=trophy> 20/{0}", next));
    looks(false);
    Animator& animator = *widget.GetComponent<Animator>();
    EXPECT_EQ(animator.CurrentState(), "Idle");

    // Sets the trophies in the running game, so the widget has to notice the change by itself,
    // without a match or a relaunch.
    FindInScenes<RatingHelper>()->Rating().SetValue(next);
    Do("wait 0.1");
    looks(true);
    EXPECT_EQ(animator.CurrentState(), "Collect");
    Do("wait 0.5");
    EXPECT_EQ(animator.CurrentState(), "Ready");  // It keeps calling until the chest is taken.
    EXPECT_EQ(widget.Find("Bar/Label")->GetComponent<Text>()->GetText(), Format("<sprite name=trophy> {0}/{0}", next));

    Do("tap ChestTrack");
    Do("wait 0.1");
    // The look changes back as soon as the chest is tapped, while its opening has only begun.
    looks(false);
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST_F(GearRulesTest, TheEquipButtonCarriesABadgeOnlyWhileNothingIsWornInTheItemsSlot) {
    LaunchHome();
    Own("SteelPot");
    // The long path ties the badge to the Equip button of the pop-up, as other buttons may carry
    // badges built from the same parts.
    const auto badged = [this] {
        const Json ui = Do("ui");
        for (const Json& element : ui["elements"].Items())
            if (element["path"].AsString().ends_with("Choices/Equip/Badge/Swing/Indicator/Count")) return true;
        return false;
    };
    // The pause after Equip becomes tappable gives the badge time to appear, without which its
    // absence would prove nothing.
    const auto open = [this](const std::string& item) {
        Do("until tappable " + item + " 5");
        Do("tap " + item);
        Do("until tappable Equip 5");
        Do("wait 0.6");
    };
    Do("tap GearTab");
    open("Items/SteelPot");
    EXPECT_TRUE(badged()) << "an empty hat slot";
    Do("tap Equip");
    Do("wait 0.6");
    // Tapping the slot opens the same pop-up for the worn helmet. Its button is still named Equip,
    // so the same path can be checked.
    open("HatSlot");
    EXPECT_FALSE(badged()) << "the same helmet, worn";
    Do("tap Close");
    Do("wait 0.6");
    open("WeaponSlot");
    EXPECT_FALSE(badged()) << "the worn weapon";
}

// A new helmet is news on the shelf; worn, with the money to level it, it is news as the worn helmet: one piece of news throughout.
TEST_F(GearRulesTest, TheGearTabCountsANewItemOnceWhileItIsLookedAtAndEquipped) {
    options.stored["money"] = 5000;
    LaunchHome();
    Own("SteelPot");
    // Gives "none" when no badge is shown, so that a badge that vanishes for a frame differs from
    // the expected text like any wrong number.
    const auto count = [this] {
        const Json ui = Do("ui");
        for (const Json& element : ui["elements"].Items())
            if (element["path"].AsString().ends_with("GearTab/Plate/Inner/Notification/Swing/Indicator/Count"))
                return element["text"].AsString();
        return std::string("none");
    };
    Do("tap GearTab");
    Do("until tappable Items/SteelPot 5");
    const std::string before = count();
    std::vector<std::string> seen;
    // Samples the badge after every short step instead of once at the end: 40 steps of 0.017 cover
    // about 0.7 seconds, and a count that jumps for a single frame is caught.
    const auto watch = [&](int frames) {
        for (int i = 0; i < frames; ++i) Do("wait 0.017"), seen.push_back(count());
    };
    Do("tap Items/SteelPot");
    watch(40);
    Do("tap Equip");
    watch(40);
    // Makes sure that the helmet really was put on; otherwise an unchanged count would say nothing
    // about equipping.
    ASSERT_EQ(Service<EquipmentManager>().TryGetEquipment(GearSlot::Hat)->Config->ElementName(), "Steel Pot");
    // The right side is a list as long as the samples with the first count in each place, so a
    // failure prints the whole course of the badge.
    EXPECT_EQ(seen, std::vector<std::string>(seen.size(), before));
}

TEST_F(GearRulesTest, AMergeIsConfirmedOnce) {
    LaunchHome();
    for (int i = 0; i < 3; ++i) Own("SteelPot");
    // Lists the rarity of each hat owned, which shows both the number and the kind: three common
    // helmets before the merge, a single great one after it.
    const auto helmets = [this] {
        std::vector<GearRarity> rarities;
        for (const auto& [id, item] : Service<GearDatabase>().GearDictionary())
            if (item->Config->Slot() == GearSlot::Hat) rarities.push_back(item->Rarity);
        return rarities;
    };
    for (const char* step : {"GearTab", "ToMerge", "Items/SteelPot", "Items/SteelPot", "Items/SteelPot", "Confirm"}) {
        Do(std::string("until tappable ") + step + " 5");
        Do(std::string("tap ") + step);
        Do("wait 0.7");
    }
    EXPECT_EQ(helmets(), std::vector{GearRarity::Great});
    Do("until tappable Continue 5");
    Do("tap Continue");
    Do("wait 0.5");
    // With the inputs spent, the button must no longer take a tap. The list is checked again
    // afterwards, since a second merge would show up there.
    EXPECT_ANY_THROW(Do("tap Confirm"));
    EXPECT_EQ(helmets(), std::vector{GearRarity::Great});
}

TEST_F(GearRulesTest, ALongShelfIsMadeAFewButtonsAFrame) {
    LaunchHome();
    for (int i = 0; i < 12; ++i) Own("SteelPot");
    // Counts inactive buttons too, because making the objects is what costs time, whether they are
    // shown yet or not.
    const auto made = [] {
        return std::ranges::count_if(FindAllInScenes<GearDisplay>(Inactive::Include),
                                     [](const GearDisplay* display) { return display->Object().Name() == "SteelPot"; });
    };
    // The first count is taken before the tab opens, so the first difference covers what the tap
    // itself makes.
    std::vector<long> counts{made()};
    Do("tap GearTab");
    counts.push_back(made());
    for (int frame = 0; frame < 3; ++frame) {
        Do("wait 0.016");
        counts.push_back(made());
    }
    // Four steps are compared, each allowed 5 new buttons. Twelve helmets therefore need at least
    // three of them, such as 5, 5 and 2, and a shelf made in one go fails with a step of 12.
    for (size_t i = 1; i < counts.size(); ++i) EXPECT_LE(counts[i] - counts[i - 1], 5) << "frame " << i;
    EXPECT_EQ(counts.back(), 12);
    Do("until tappable Items/SteelPot 2");
}

// A late player owns far more than the screen shows: the shelf keeps buttons for the rows in view and gives them other items as
// it scrolls, so that its objects do not grow with the save.
TEST_F(GearRulesTest, ALongShelfKeepsButtonsOnlyForWhatIsInViewAndTheyFollowTheScroll) {
    constexpr int Owned = 120;
    LaunchHome();
    std::vector<GearItem> items;
    // Two elements take turns, so the shelf holds 60 of each and a button that is given another
    // item often has to change its picture and name as well.
    for (int i = 0; i < Owned; ++i) items.push_back(Own(i % 2 ? "SteelPot" : "CargoPants"));
    Do("tap GearTab");
    Do("wait 1");
    // Told by the parent and not by the name, as the buttons are named after their items; slots
    // and pop-ups have other parents and stay out of the count.
    const auto buttons = [] {
        return std::ranges::count_if(FindAllInScenes<GearDisplay>(Inactive::Include),
                                     [](const GearDisplay* display) { return display->Object().Parent()->Name() == "Items"; });
    };
    const long made = buttons();
    EXPECT_LT(made, Owned / 2);
    const GearUI& page = *FindInScenes<GearUI>();
    // Looks the item up by its place in the shelf's own order, since sorting may put it elsewhere
    // than last in the order of making. Places start at 0, so the last of 120 is 119.
    const auto last = std::ranges::find(items, Owned - 1, [&](const GearItem& item) { return page.PlaceOf(item); });
    ASSERT_NE(last, items.end());
    EXPECT_EQ(page.FindButton(*last), nullptr) << "the end of the shelf is out of view";

    // Slow drags, so that the list stops where the finger leaves it. The shown part of a button is what a touch can reach.
    const auto shown = [&](const GearItem& item) -> std::optional<UIElement> {
        const GearDisplay* button = page.FindButton(item);
        for (UIElement& element : InspectUI())
            if (button && element.tappable && element.object.Get() == &button->Object()) return std::move(element);
        return std::nullopt;
    };
    std::optional<UIElement> end;
    // The condition looks before each drag and stops as soon as the last item can be touched. The
    // limit of 20 drags, 400 pixels each, keeps a list that does not scroll from looping forever.
    for (int drag = 0; drag < 20 && !(end = shown(*last)); ++drag) {
        Do("drag 270 1050 270 650 1");
        Do("wait 0.5");
    }
    ASSERT_TRUE(end) << "scrolled to the end, the shelf shows its last item";
    EXPECT_EQ(buttons(), made) << "no buttons were made on the way";
    // The inspector's rect and the driver's tap count y from opposite ends, so the centre is
    // flipped first.
    const Vec2 center = Driver::FlipY(end->rect.Center());
    // Tapped by position, because a name such as SteelPot would fit many buttons. This way the
    // touch lands on the one reused for the last item.
    Do(Format("tap {0} {1}", int(center.x), int(center.y)));
    Do("until tappable Equip");
    Do("tap Equip");
    Do("wait 0.5");
    EXPECT_EQ(Service<EquipmentManager>().TryGetEquipment((*last)->Slot()), *last) << "the button held the item it showed";
}

TEST_F(GearRulesTest, AMergeResultCanBeLeftOnlyOnceItShowsTheMergedItemsStatAndLevelCap) {
    LaunchHome();
    for (int i = 0; i < 3; ++i) Own("SteelPot");
    for (const char* step : {"GearTab", "ToMerge", "Items/SteelPot", "Items/SteelPot", "Items/SteelPot", "Confirm"}) {
        Do(std::string("until tappable ") + step + " 5");
        Do(std::string("tap ") + step);
        // No pause follows Confirm, so that the checks below begin right at the start of the merge
        // animation.
        if (std::string(step) != "Confirm") Do("wait 0.7");
    }
    const auto row = [this](const std::string& holder) {
        const Json ui = Do("ui");
        for (const Json& element : ui["elements"].Items())
            if (element["path"].AsString().ends_with("MergeComplete/Stats/" + holder + "/New")) return element["text"].AsString();
        return std::string("missing");
    };
    // Describes the expected result by hand, the same element one rarity up, so that the rows on
    // screen can be compared with the stat table's own values and not with fixed numbers.
    GearData great;
    great.Config = Asset<GearConfig>::Load("Shop/Gear/SteelPot");
    great.Rarity = GearRarity::Great;
    const GearStatManager& stats = Service<GearStatManager>();
    const std::string stat = std::to_string(stats.GetStatValue(great)), cap = std::to_string(stats.Provider().GetStatData(great).MaxLevel);

    EXPECT_ANY_THROW(Do("tap Continue"));  // The old item is still turning into the new one.
    Do("wait 4.6");
    EXPECT_ANY_THROW(Do("tap Continue"));  // The rows are still counting up from the common item's values.
    const std::string heard = Do("sounds").Dump();
    // The closing quote in the second search keeps it from matching the start of MergeCharge.
    const size_t charge = heard.find("\"Sounds/Rewards/MergeCharge\""), merge = heard.find("\"Sounds/Rewards/Merge\"");
    // A missing charge sound is npos, the largest value, and fails here. A missing merge sound
    // would pass this comparison for the same reason, which is why it is checked on its own below.
    EXPECT_LT(charge, merge) << "the item charges up, and then merges: " << heard;
    EXPECT_NE(merge, std::string::npos) << heard;
    Do("until tappable Continue 2");
    EXPECT_EQ(row("Stat"), stat);
    EXPECT_EQ(row("MaxLevel"), cap);
    EXPECT_TRUE(Contains(Do("ui").Dump(), R"("text":"Max lv")"));
    Do("tap Continue");
}

TEST_F(GearRulesTest, TheMergePanelPutsAwayTheResourcesBarAndBringsInItsConfirmButtonOnlyWithAPreview) {
    LaunchHome();
    for (int i = 0; i < 3; ++i) Own("SteelPot");
    const auto shown = [this](const std::string& path) {
        const Json ui = Do("ui");
        for (const Json& element : ui["elements"].Items())
            if (element["path"].AsString().ends_with(path)) return true;
        return false;
    };
    Do("tap GearTab");
    Do("wait 1");
    SceneObject& confirm = *FindInScenes<GearUI>()->Object().Find("MergePanel/Confirm");
    const CanvasGroup& group = *confirm.GetComponent<CanvasGroup>();
    // Reads the button's current position on each call, so the same function serves for its
    // resting place and for its way down.
    const auto height = [&] { return RectTransform::Of(confirm).AnchoredPosition().y; };
    ASSERT_TRUE(shown("TopBar/OpenSettings"));
    Do("tap ToMerge");
    Do("wait 1");
    EXPECT_FALSE(shown("TopBar/OpenSettings"));
    // The button exists without a preview but is fully transparent, so its alpha is checked
    // instead of whether it can be found.
    EXPECT_EQ(group.Alpha(), 0);
    const float resting = height();
    for (int i = 0; i < 3; ++i) {
        Do("tap Items/SteelPot");
        // The third tap completes the preview and starts the button's entrance, so no time may
        // pass between it and the sampling below.
        if (i < 2) Do("wait 0.1");
    }
    float highest = resting;
    for (int frame = 0; frame < 40; ++frame) {
        Do("wait 0.016");
        // Where the button is highest depends on the frame, so the largest height over 40 steps,
        // about 0.64 seconds, is kept.
        highest = std::max(highest, height());
    }
    EXPECT_GT(highest, resting + 40) << "it comes down from above";
    EXPECT_EQ(group.Alpha(), 1);
    // The button must end exactly where it stood before the entrance, otherwise it would drift
    // each time a preview comes and goes.
    EXPECT_EQ(height(), resting);
    Do("tap Input2");  // Without a preview it goes back up, and out.
    Do("wait 0.6");
    EXPECT_EQ(group.Alpha(), 0);
    EXPECT_ANY_THROW(Do("tap Confirm"));

    Do("tap ToEquipment");
    Do("wait 1");
    EXPECT_TRUE(shown("TopBar/OpenSettings"));
    Do("tap ToMerge");
    Do("wait 1");
    Do("tap ShopTab");  // Leaving the tab leaves the panel too.
    Do("wait 1");
    EXPECT_TRUE(shown("TopBar/OpenSettings"));
}

TEST_F(GearRulesTest, AWatchedVideoOpensOneBonusChest) {
    // These trophies and the stored end of the previous stage put the player right at a chest that
    // is ready, with the earlier ones behind.
    options.stored["trophies"] = 310;
    options.stored["chestPrevStageTrophies"] = 220;
    LaunchHome();
    Do("tap ChestTrack");
    Do("until tappable Bonus");
    Do("tap Bonus");
    // Time for the video to play through, as the fixture's options have ads watched.
    Do("wait 25");
    // The offer is good for one video per chest, so the button must not take a second tap.
    EXPECT_ANY_THROW(Do("tap Bonus"));
    Do("tap Collect");
    Do("until tappable Play");
    // The rifle a new player starts with, and four items from the chest and its bonus together.
    EXPECT_EQ(Service<GearDatabase>().GearDictionary().size(), 5u);
}

TEST_F(GearRulesTest, TheThirdBattleLeavesANewPlayerWithTheFirstChestReady) {
    // Levels count from 0, so 2 is the third battle. The win has to bring 110 trophies, taking 40
    // to the 150 at which the first chest is ready.
    options.stored["_lvl"] = 2;
    options.stored["trophies"] = 40;
    LaunchHome();
    Do("tap Play");
    Do("autoplay 0");
    Do("until tappable Continue 10");
    Do("tap Continue");
    Do("until tappable Play");
    EXPECT_EQ(Do("state")["trophies"], Json(150));
    EXPECT_TRUE(FindInScenes<GearChestController>()->IsChestAvailable());
}

TEST_F(GearRulesTest, AnItemFadesIntoItsSlotWhenEquippedAndOutWhenTakenOff) {
    LaunchHome();
    Own("SteelPot");
    Do("tap GearTab");
    Do("wait 1");
    SceneObject* card = nullptr;
    // Searches inactive displays too, since this page has more than one state and the slot must be
    // found in any of them. The card inside it is inactive while the slot is empty.
    for (GearDisplay* display : FindAllInScenes<GearDisplay>(Inactive::Include))
        if (display->Object().Name() == "HatSlot") card = display->Object().Find("Card");
    ASSERT_NE(card, nullptr);
    const CanvasGroup& group = *card->GetComponent<CanvasGroup>();
    ASSERT_FALSE(card->IsActiveSelf());

    Do("tap Items/SteelPot");
    Do("until tappable Equip");
    Do("tap Equip");
    Do("wait 0.25");
    EXPECT_TRUE(card->IsActiveSelf());
    // A quarter of a second in, the alpha must lie strictly between 0 and 1: a card that simply
    // switches on would already be at 1.
    EXPECT_GT(group.Alpha(), 0);
    EXPECT_LT(group.Alpha(), 1);
    Do("wait 0.5");
    EXPECT_EQ(group.Alpha(), 1);

    Do("tap HatSlot");
    Do("until tappable Equip");
    // On a worn item the same button takes it off, so the second tap empties the slot.
    Do("tap Equip");
    Do("wait 0.25");
    EXPECT_TRUE(card->IsActiveSelf()) << "the card fades out before it goes";
    EXPECT_LT(group.Alpha(), 1);
    Do("wait 0.5");
    EXPECT_FALSE(card->IsActiveSelf());
}

// The tile is painted from the rarity's colours in the stat table, the slot's picture too; an emptied slot's tile goes back to the
// lowest rarity's colours once it has faded, and the empty slot shows its slot's picture.
TEST_F(GearRulesTest, AnItemsTileWearsItsRaritysColoursAndItsSlotsPicture) {
    LaunchHome();
    const GearItem hat = Own("SteelPot");
    Do("tap GearTab");
    Do("wait 1");
    const GearStatProvider& table = Service<GearStatManager>().Provider();
    const auto image = [](SceneObject& root, std::string_view path) { return root.Find(path)->GetComponent<Image>(); };
    // The slot is found first and kept, as its tile is checked empty, filled and emptied again
    // further down.
    SceneObject* slot = nullptr;
    for (GearDisplay* display : FindAllInScenes<GearDisplay>(Inactive::Include))
        if (display->Object().Name() == "HatSlot") slot = &display->Object();
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(image(*slot, "Hint")->GetSprite(), table.GetSlotIcon(GearSlot::Hat));

    GearDisplay* button = FindInScenes<GearUI>()->FindButton(hat);
    ASSERT_NE(button, nullptr);
    SceneObject& tile = button->Object();
    EXPECT_EQ(image(tile, "Card/Face")->GetColor(), table.GetRarityColorData(GearRarity::Common)->BaseColor);
    EXPECT_EQ(image(tile, "Card/SlotIcon/Picture")->GetSprite(), table.GetSlotIcon(GearSlot::Hat));

    // The rarity is written straight into the item, with no merge. The call after it announces the
    // change, and the button already on the shelf is expected to repaint at once, with no frame in
    // between.
    hat->Rarity = GearRarity::Epic;
    hat->OnDataUpdate();
    const RarityColor& epic = *table.GetRarityColorData(GearRarity::Epic);
    EXPECT_EQ(image(tile, "Card/Face")->GetColor(), epic.BaseColor);
    EXPECT_EQ(image(tile, "Card/Lip")->GetColor(), epic.BorderGradientDark);
    EXPECT_EQ(image(tile, "Card/Rim")->GetColor(), epic.BorderGradientLight);
    EXPECT_EQ(image(tile, "Card/Glow")->GetColor(), epic.HighlightColor);

    Do("tap Items/SteelPot");
    Do("until tappable Equip");
    Do("tap Equip");
    Do("wait 1");
    EXPECT_EQ(image(*slot, "Card/Face")->GetColor(), epic.BaseColor);
    Do("tap HatSlot");
    Do("until tappable Equip");
    Do("tap Equip");
    Do("wait 1");
    // The helmet is still epic, so the common colour here belongs to the empty slot and not to the
    // item taken off.
    EXPECT_EQ(image(*slot, "Card/Face")->GetColor(), table.GetRarityColorData(GearRarity::Common)->BaseColor);
}

TEST_F(GearRulesTest, TheMergeBadgeCountsTheMergesTheShelfAllows) {
    LaunchHome();
    // Merges are counted within each element and a remainder adds nothing: the four helmets give 4
    // / 3 = 1 and the fourth stays over.
    for (const char* element : {"SteelPot", "SteelPot", "SteelPot", "SteelPot", "Whisper", "Whisper", "Whisper"}) Own(element);
    Do("tap GearTab");
    Do("wait 1");
    EXPECT_EQ(TextOf("MergeBadge/Count"), "2") << "four helmets and three rifles make one merge each";
}

TEST_F(GearRulesTest, TheSortButtonStepsThroughTheOrdersAndBackToTheFirst) {
    LaunchHome();
    Do("tap GearTab");
    Do("until text 'Sort: RARITY' 1");
    // The list ends with the order that the page began with, so the fourth tap proves that the
    // button goes round.
    for (const char* next : {"LEVEL", "SLOT", "MERGE", "RARITY"}) {
        Do("tap Sort");
        Do(std::string("until text 'Sort: ") + next + "' 1");
    }
}

// Each panel brings the order that the page's template gives it, whatever the sort button chose before.
TEST_F(GearRulesTest, EachPanelSortsTheShelfInItsOwnOrderWhenEntered) {
    LaunchHome();
    Do("tap GearTab");
    Do("until text 'Sort: RARITY' 1");
    Do("tap Sort");
    Do("until text 'Sort: LEVEL' 1");
    Do("tap ToMerge");
    Do("until text 'Sort: MERGE' 1");
    // The button goes on from the order the panel brought: after MERGE comes RARITY, then LEVEL.
    // Leaving on LEVEL matters, since RARITY below can then only come from entering the other
    // panel.
    Do("tap Sort");
    Do("until text 'Sort: RARITY' 1");
    Do("tap Sort");
    Do("until text 'Sort: LEVEL' 1");
    Do("tap ToEquipment");
    Do("until text 'Sort: RARITY' 1");
}

TEST_F(GearRulesTest, ALevelUpCountsTheTotalUpAndShowsTheGainAWhile) {
    OpenTheWeaponWithMoneyToLevelIt();
    Do("tap Upgrade");
    Do("tap Close");
    // The rifle's first level raises the damage from 25 to 28. The gain appears as a text of its
    // own, separate from the total.
    Do("until text +3 1");
    Do("wait 1.2");
    EXPECT_EQ(TextOf("Damage/Value"), "28");
    Do("wait 1.5");
    // The command throws when the text does not show up within its limit, so a short limit serves
    // as a check that it is gone.
    EXPECT_ANY_THROW(Do("until text +3 0.1"));
}

TEST_F(GearRulesTest, ALevelUpPopsATitleOverTheItemThatFadesAgain) {
    OpenTheWeaponWithMoneyToLevelIt();
    // The title must be absent before the level is bought, or finding it afterwards would prove
    // nothing.
    EXPECT_ANY_THROW(Do("until text 'Lvl UP' 0.1"));
    Do("tap Upgrade");
    Do("until text 'Lvl UP' 0.1");
    Do("wait 4.5");
    EXPECT_ANY_THROW(Do("until text 'Lvl UP' 0.1"));
}

// At the level cap a tap pays nothing: the level figure turns red and fades back to its own colour.
TEST_F(GearRulesTest, ATapAtTheLevelCapFlashesTheLevelRedAndSpendsNothing) {
    options.stored["money"] = 5000;
    LaunchHome();
    const GearItem weapon = Service<EquipmentManager>().TryGetEquipment(GearSlot::Weapon);
    // Levels count from 0 while the cap is a number of levels: with a cap of 10 the last level is
    // 9. Writing it directly spares buying each level and leaves the money at 5000.
    weapon->CurrentLevel = Service<GearStatManager>().Provider().GetStatData(*weapon).MaxLevel - 1;
    Do("tap GearTab");
    Do("wait 1");
    Do("tap WeaponSlot");
    Do("until tappable Upgrade");
    Text* level = nullptr;
    // The name alone is too common to rely on, so the parent is checked as well.
    for (Text* text : FindAllInScenes<Text>())
        if (text->Object().Name() == "Level" && text->Object().Parent()->Name() == "Heading") level = text;
    ASSERT_NE(level, nullptr);
    const Color resting = level->GetColor();
    Do("tap Upgrade");
    Do("wait 0.25");
    // Sampled while the flash is at its full red; a second later the resting colour must be back
    // exactly.
    EXPECT_EQ(level->GetColor(), Color(1, 0, 0, 1));
    Do("wait 1");
    EXPECT_EQ(level->GetColor(), resting);
    EXPECT_EQ(Do("state")["money"].AsInteger(), 5000);
}

// The item in the pop-up swings by a twentieth of its size and comes to rest; the button's sparkles fly.
TEST_F(GearRulesTest, ALevelUpBouncesTheItemAndBurstsSparklesFromTheButton) {
    OpenTheWeaponWithMoneyToLevelIt();
    SceneObject* item = nullptr;
    // Takes the display that is really on screen, since the search also returns those of hidden
    // pop-ups.
    for (GearDisplay* display : FindAllInScenes<GearDisplay>(Inactive::Include))
        if (display->Object().Name() == "Item" && display->Object().IsActiveInHierarchy()) item = &display->Object();
    ASSERT_NE(item, nullptr);
    const ParticleSystem* sparkles = nullptr;
    for (ParticleSystem* system : FindAllInScenes<ParticleSystem>(Inactive::Include))
        if (system->Object().Name() == "Sparkles" && system->Object().Parent()->Name() == "Upgrade") sparkles = system;
    ASSERT_NE(sparkles, nullptr);
    EXPECT_FALSE(sparkles->IsAlive());
    Do("tap Upgrade");
    float widest = 0;
    // Samples twelve times over 0.6 seconds and keeps the widest, because the peak of the swing
    // may fall between two samples. That is why the lower bound is 1.02, while the upper one is
    // the full 1.05 with a little room for rounding.
    for (int step = 0; step < 12; ++step) {
        Do("wait 0.05");
        widest = std::max(widest, item->LocalScale().x);
    }
    EXPECT_GT(widest, 1.02f);
    EXPECT_LE(widest, 1.05f + 1e-4f);
    EXPECT_TRUE(sparkles->IsAlive());
    Do("wait 0.5");
    EXPECT_FLOAT_EQ(item->LocalScale().x, 1);
}

TEST_F(GearRulesTest, ALostEquipmentEntryIsDroppedFromTheSave) {
    // The save says that the weapon slot, key 13, wears item 0 and the hat slot, key 6, wears item
    // 1. A new player owns no item 1, so the second entry points at nothing.
    options.stored["equipmentSaveKey"] = R"({"keys":[13,6],"values":[0,1]})";
    LaunchHome();
    // Taking the errors also clears them. This one is expected, and left in place it would fail
    // the test at its end.
    EXPECT_NE(TakeErrors().find("Hat 1 equipment lost"), std::string::npos);
    EXPECT_EQ(LocalStorage::GetString(EquipmentManager::SaveKey), R"({"keys":[13],"values":[0]})");
}

TEST_F(GearRulesTest, DownloadedPricesApplyOnlyWhenWhole) {
    LaunchHome();
    // Feeds the text to the config's remote entry as a finished download would, without any
    // network.
    const auto download = [](std::string_view config, std::string_view json) {
        Asset<RemoteEntry>::Load("Config/Gear/" + std::string(config))->Apply(RemoteFile(std::string(json)));
    };
    const GearItem weapon = Service<EquipmentManager>().TryGetEquipment(GearSlot::Weapon);
    const auto price = [&](int level) { return Service<GearStatManager>().GetLevelUpPrice(*weapon, level); };
    ASSERT_EQ(price(0), 100);

    // Each text has something that must be refused: an empty list, a negative price, a factor of
    // zero, and a usable row next to a refused one. Taken in part, the second would make the price
    // 40 and the last 200, so a price still at 100 shows that nothing was applied.
    for (const auto& [config, json] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
             {"GearPriceByLevelConfig", R"({"GearPriceByLevelConfig": []})"},
             {"GearPriceByLevelConfig", R"({"GearPriceByLevelConfig": [40, -1]})"},
             {"GearPriceFactorConfig", R"({"GearPriceFactorConfig": [{"Slot": "Weapon", "Rarity": "Common", "Factor": 0}]})"},
             {"GearPriceFactorConfig", R"({"GearPriceFactorConfig": [{"Slot": "Weapon", "Rarity": "Common", "Factor": 2},
                                                                      {"Slot": "Hat", "Rarity": "Great", "Factor": 2}]})"}}) {
        download(config, json);
        // Each refusal must log an error. Taking it here keeps one case's error from counting for
        // the next.
        EXPECT_NE(TakeErrors(), "") << json;
        EXPECT_EQ(price(0), 100) << json;
    }

    download("GearPriceByLevelConfig", R"({"GearPriceByLevelConfig": [40, 80]})");
    download("GearPriceFactorConfig", R"({"GearPriceFactorConfig": [{"Slot": "Weapon", "Rarity": "Common", "Factor": 1.5}]})");
    // The listed price times the factor for a common weapon: 40 x 1.5 = 60. Level 7 below gets 80
    // x 1.5 = 120.
    EXPECT_EQ(price(0), 60);
    EXPECT_EQ(price(7), 120);  // Levels beyond the list pay its last price.
}

TEST_F(GearRulesTest, EveryShippedElementHasPricesColoursASlotPictureAndGrowsWithRarity) {
    LaunchHome();
    const auto& stats = Service<GearStatManager>();
    for (const std::string& path : Assets::List(GearDatabase::GearConfigsResourcesPath)) {
        const auto element = Asset<GearConfig>::Load(path);
        // Asks for an item by slot alone, which needs the factory to have something to offer for
        // that slot.
        EXPECT_TRUE(Service<GearFactory>().GenerateGear(element->Slot())) << path;
        EXPECT_TRUE(stats.Provider().GetSlotIcon(element->Slot())) << path;
        // Starts again at 0 for each element and then rises with the rarities, so each must give
        // strictly more than the one before it at the same level. A tie fails too.
        int lower = 0;
        for (GearRarity rarity : EnumValues<GearRarity>()) {
            EXPECT_NE(stats.Provider().GetRarityColorData(rarity), nullptr) << EnumName(rarity);
            const GearItem item = GearFactory::GenerateGear(element, rarity, 5, true);
            EXPECT_GT(stats.GetLevelUpPrice(*item), 0) << path;
            EXPECT_GT(stats.GetStatValue(*item), lower) << path;
            lower = stats.GetStatValue(*item);
        }
    }
}

TEST_F(GearRulesTest, AnEmptyShelfSaysWhereMoreGearComesFromUntilThereIsSome) {
    LaunchHome();  // A new player owns the rifle in hand and nothing else.
    Do("tap GearTab");
    EXPECT_NO_THROW(Do("until text 'find more gear' 2"));

    Do("tap HomeTab");
    // Added while another tab is open, so the shelf has to pick the item up when it is entered
    // again.
    Own("SteelPot");
    Do("tap GearTab");
    Do("until tappable Items/SteelPot 2");
    // Names the driver's own error, so that a failure of another kind is not taken for the missing
    // text.
    EXPECT_THROW(Do("until text 'find more gear' 0.5"), DriverError);
}

// No screen raises the character upgrades yet. Their levels are stored under keys of their own, the body follows a new level, and a
// match still starts from the gear.
TEST_F(GearRulesTest, TheBodyTakesANewCharacterUpgradeLevelButAMatchFightsWithTheGear) {
    // Three different levels, so that two keys mixed up with each other would show.
    options.stored["HealthUpgradeKey"] = 3;
    options.stored["DamageUpgradeKey"] = 1;
    options.stored["IncomeUpgradeKey"] = 2;
    options.stored["money"] = 5000;
    LaunchHome();
    auto& upgrades = Service<UpgradeManager>();
    for (const auto& [type, level] : {std::pair{UpgradeType::Health, 3}, {UpgradeType::Damage, 1}, {UpgradeType::Income, 2}}) {
        EXPECT_EQ(upgrades.GetProperty(type).CurrentLevel(), level) << EnumName(type);
    }
    upgrades.GetProperty(UpgradeType::Health).LevelUp();
    upgrades.GetProperty(UpgradeType::Damage).LevelUp();
    // Each level is paid for from the same money: 650 for health and 300 for damage leave 4050.
    EXPECT_EQ(Do("state")["money"], Json(5000 - 650 - 300));

    PlayerController& body = *FindInScenes<PlayerController>(Inactive::Include);
    const PlayerRifle& rifle = FindInScenes<GameManager>()->GetPlayerRifle();
    // The body takes the new levels when it restarts. They count from 0, so health went from 3 to
    // 4, the fifth level, and damage from 1 to 2, the third.
    body.Restart();
    EXPECT_EQ(body.Health(), 140) << "the fifth health level's";
    EXPECT_EQ(rifle.Damage(), 31) << "the third damage level's";

    // Starting a match has to set the body and the same rifle object back to the gear's figures,
    // 100 and 25, over the 140 and 31 just checked.
    Do("tap Play");
    Do("until state Aiming 60");
    EXPECT_EQ(Do("state")["player_health"], Json(100)) << "the gear's, as the first rifle alone gives it";
    EXPECT_EQ(rifle.Damage(), 25);
}

}  // namespace
}  // namespace Kestrane
