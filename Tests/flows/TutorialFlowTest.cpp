#include <fmt/format.h>

#include "Engine/scene/Scenes.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/UIInspector.h"
#include "Scripts/foundation/menu_queue/MenuActionQueue.h"
#include "Scripts/foundation/ports/IHomeTab.h"
#include "Scripts/home/tutorials/MenuTutorialRunner.h"
#include "Scripts/home/tutorials/TutorialHighlightController.h"
#include "Scripts/match/flow/GameManager.h"
#include "Scripts/progression/ammo/SpecialAmmoController.h"
#include "Scripts/progression/gear/EquipmentManager.h"
#include "Scripts/progression/gear/GearDatabase.h"
#include "Tests/flows/FlowTest.h"

namespace Kestrane {
namespace {

/// A new player who does nothing but what the tutorials' hand shows.
class TutorialFlow : public FlowTest {
protected:
    TutorialFlow() {
        std::erase_if(options.stored, [](const auto& entry) { return entry.first.starts_with("menu_tutorial_"); });
    }

    /// Home after the third battle, with the first chest due and money for an upgrade.
    void LaunchAfterThirdBattle() {
        options.stored["_lvl"] = 3;
        options.stored["trophies"] = 160;
        options.stored["money"] = 5000;
        Launch();
    }

    /// Home as the first special ammunition unlocks: its intro and its free clips, and then its tutorial.
    void LaunchAtFirstAmmoUnlock() {
        options.stored["_lvl"] = 5;
        Launch();
        Do("until tappable IntroPlay 10");
        Do("wait 0.5");
        Do("tap IntroPlay");
        Do("until tappable Claim 10");
        Do("wait 0.5");
        Do("tap Claim");
        AwaitTutorial();
    }

    /// Home with three equal items in the bag, the gear tutorials behind the player.
    void LaunchWithMergeableGear() {
        options.stored["menu_tutorial_OpenChest_completed"] = 1;
        options.stored["menu_tutorial_UpgradeEquip_completed"] = 1;
        Launch();
        Do("wait 1");
        Do("console Gear 'Grant Mergeable Gear'");
        Launch();
        AwaitTutorial();
    }

    /// Home as boosters unlock, their intro already seen.
    void LaunchAtBoosterUnlock() {
        options.stored["_lvl"] = 29;
        options.stored["booster_intro_seen"] = 1;
        options.stored["special_ammo_inventory"] = R"({"entries":[],"introSeen":true})";
        options.stored["menu_tutorial_SpecialAmmoEquip_completed"] = 1;
        Launch();
        AwaitTutorial();
    }

    /// Closes the booster chest's pop-up, as its tutorial leaves the player to do.
    void CloseBoosterChest() {
        Do("until tappable 'BoosterChestPopup/Frame/Close' 5");
        Do("tap 'BoosterChestPopup/Frame/Close'");
        Do("wait 1");
    }

    /// Starts the game again, and waits for its home screen.
    void Relaunch() {
        Launch();
        Player().WaitUntil([] { return FindInScenes<MenuTutorialRunner>() != nullptr; }, "the home screen", 20);
    }

    /// Until the home screen has started a tutorial.
    void AwaitTutorial() {
        Player().WaitUntil([] { return FindInScenes<MenuTutorialRunner>() && Runner().IsTutorialRunning(); }, "a tutorial", 20);
    }

    static Container& Services() { return FindInScenes<GameManager>()->Object().Services(); }
    static MenuTutorialRunner& Runner() { return *FindInScenes<MenuTutorialRunner>(); }
    static bool Completed(TutorialType type) { return Runner().IsCompleted(type); }

    /// Where the hand points, when its control can be touched there.
    static std::optional<Vec2> Target() {
        const TutorialHighlightController& overlay = *FindInScenes<TutorialHighlightController>();
        const SceneObject* target = overlay.IsShowing() ? overlay.TargetObject() : nullptr;
        if (!target) return std::nullopt;
        for (const UIElement& element : InspectUI()) {
            if (element.tappable && element.object == target) return Driver::FlipY(element.rect.Center());
        }
        return std::nullopt;
    }

    /// Waits for the hand and taps where it points. False when no hand comes.
    bool FollowHand(double patience = 15) {
        try {
            Player().WaitUntil([] { return Target().has_value(); }, "the tutorial's hand", patience);
        } catch (const DriverError&) {
            return false;
        }
        Do("wait 0.3");  // The hand comes a moment after the dim.
        const Vec2 at = *Target();
        Do(fmt::format("tap {} {}", at.x, at.y));
        Do("wait 0.1");
        ++taps;
        return true;
    }

    /// Follows the hand until no tutorial runs.
    void FollowToTheEnd(int limit = 20) {
        Do("wait 0.5");
        while (Runner().IsTutorialRunning() && limit-- > 0)
            ASSERT_TRUE(FollowHand()) << "the hand went away in " << Runner().CurrentStep()->StepId;
        EXPECT_FALSE(Runner().IsTutorialRunning());
    }

    /// The home page can be played from: no dim in the way, no pop-up left, and the queue done.
    void ExpectPlayable() {
        Do("home");
        EXPECT_TRUE(Services().Get<MenuActionQueue>().IsIdle());
        Do("tap Play");
        Do("until state Aiming 40");
    }

    std::vector<int> StepsReported(const std::string& feature) {
        std::vector<int> steps;
        const Json answer = Do("events");
        for (const Json& event : answer["events"].Items()) {
            if (event["name"].AsString() == "featureTutorial" && event["params"]["featureType"].AsString() == feature) {
                steps.push_back(int(event["params"]["stepID"].AsInteger()));
            }
        }
        return steps;
    }

    int taps = 0;
};

TEST_F(TutorialFlow, TheFirstChestLeadsToAnUpgradedItemThatIsWorn) {
    LaunchAfterThirdBattle();
    Do("events");
    AwaitTutorial();
    FollowToTheEnd();
    EXPECT_TRUE(Completed(TutorialType::OpenChest));
    EXPECT_TRUE(Completed(TutorialType::UpgradeEquip));
    EXPECT_EQ(taps, 7);

    // The chest's item was levelled once and put on, and the player is back on the Battle tab.
    const GearDatabase& gear = Services().Get<GearDatabase>();
    const EquipmentManager& worn = Services().Get<EquipmentManager>();
    int upgraded = 0;
    for (const auto& [id, item] : gear.GearDictionary()) {
        if (item->CurrentLevel == 1) {
            ++upgraded;
            EXPECT_EQ(worn.TryGetEquipment(item->Slot()), item);
        }
    }
    EXPECT_EQ(upgraded, 1);
    EXPECT_TRUE(Services().Get<IHomeTab>().IsHomeTabActive());
    // One feature: the upgrade's steps follow the chest's.
    EXPECT_EQ(StepsReported("upgradeEquip"), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    ExpectPlayable();
}

TEST_F(TutorialFlow, ThreeEqualItemsAreMergedByFollowingTheHand) {
    LaunchWithMergeableGear();
    FollowToTheEnd();
    EXPECT_TRUE(Completed(TutorialType::Merge));
    EXPECT_EQ(taps, 8);
    const GearDatabase& gear = Services().Get<GearDatabase>();
    EXPECT_EQ(std::ranges::count_if(gear.GearDictionary(), [](const auto& entry) { return entry.second->Rarity == GearRarity::Great; }), 1);
    ExpectPlayable();
}

TEST_F(TutorialFlow, NewSpecialAmmoIsEquippedRightAfterItsUnlock) {
    LaunchAtFirstAmmoUnlock();
    FollowToTheEnd();
    EXPECT_TRUE(Completed(TutorialType::SpecialAmmoEquip));
    EXPECT_EQ(taps, 4);
    EXPECT_NE(FindInScenes<SpecialAmmoController>()->GetEquippedAmmo(), SpecialAmmoType::Default);
    ExpectPlayable();
}

TEST_F(TutorialFlow, TheBoosterChestTutorialEndsWhenTheChestCloses) {
    LaunchAtBoosterUnlock();
    ASSERT_TRUE(FollowHand());
    EXPECT_EQ(Runner().CurrentStep()->StepId, "close_booster_chest");
    EXPECT_FALSE(FindInScenes<TutorialHighlightController>()->IsShowing());  // Nothing over the chest: it is the player's to use.
    EXPECT_TRUE(Completed(TutorialType::BoosterChest));                      // The chest was seen; a relaunch now would not show it again.
    CloseBoosterChest();
    EXPECT_FALSE(Runner().IsTutorialRunning());
    EXPECT_TRUE(Completed(TutorialType::BoosterChest));
    ExpectPlayable();
}

/// Relaunched after that many taps of the first chain, a player still reaches the end, and nothing that was done is asked again.
class TutorialRelaunch : public TutorialFlow, public testing::WithParamInterface<int> {};

TEST_P(TutorialRelaunch, NeverReplaysWhatCannotBeUndoneNorStrandsThePlayer) {
    LaunchAfterThirdBattle();
    AwaitTutorial();
    for (int i = 0; i < GetParam(); ++i) ASSERT_TRUE(FollowHand());
    const bool chestCollected = GetParam() >= 1, upgradePaid = GetParam() >= 5;
    Relaunch();
    if (!upgradePaid) AwaitTutorial();  // Otherwise nothing is left to teach.
    EXPECT_EQ(Completed(TutorialType::OpenChest), chestCollected);
    EXPECT_EQ(Completed(TutorialType::UpgradeEquip), upgradePaid);
    FollowToTheEnd();
    EXPECT_TRUE(Completed(TutorialType::OpenChest));
    ExpectPlayable();
}

INSTANTIATE_TEST_SUITE_P(EachStep, TutorialRelaunch, testing::Range(0, 7));

/// The same for the merge, whose irreversible step is the sixth.
class MergeRelaunch : public TutorialFlow, public testing::WithParamInterface<int> {};

TEST_P(MergeRelaunch, NeverMergesTwiceNorStrandsThePlayer) {
    LaunchWithMergeableGear();
    for (int i = 0; i < GetParam(); ++i) ASSERT_TRUE(FollowHand());
    const bool merged = GetParam() >= 6;
    Relaunch();
    if (!merged) AwaitTutorial();
    EXPECT_EQ(Completed(TutorialType::Merge), merged);
    FollowToTheEnd();
    EXPECT_TRUE(Completed(TutorialType::Merge));
    const GearDatabase& gear = Services().Get<GearDatabase>();
    EXPECT_EQ(std::ranges::count_if(gear.GearDictionary(), [](const auto& entry) { return entry.second->Rarity == GearRarity::Great; }), 1);
    ExpectPlayable();
}

INSTANTIATE_TEST_SUITE_P(EachStep, MergeRelaunch, testing::Range(0, 8));

/// While a step's control is out of reach (an item that the list has scrolled away, say) the screen is free, so a player may leave the
/// gear page halfway through its lesson. Home again, the lesson starts over from the Gear tab, or, when what it teaches is done, is
/// over; either way nothing hangs over the home page, and nothing is paid or merged twice.
struct LeftHalfway {
    TutorialType lesson;
    int taps;  ///< Followed before leaving: at these the way home is open.
};

class GearLessonLeftHalfway : public TutorialFlow, public testing::WithParamInterface<LeftHalfway> {};

TEST_P(GearLessonLeftHalfway, NeitherHangsOverHomeNorRepeatsWhatWasDone) {
    const auto [lesson, taps] = GetParam();
    lesson == TutorialType::Merge ? LaunchWithMergeableGear() : (LaunchAfterThirdBattle(), AwaitTutorial());
    for (int i = 0; i < taps; ++i) ASSERT_TRUE(FollowHand());
    const int money = Do("state")["money"].AsInteger();
    FindInScenes<TutorialHighlightController>()->Clear();  // The control has gone out of reach.
    Do("tap HomeTab");
    Do("wait 1");
    ASSERT_TRUE(Services().Get<IHomeTab>().IsHomeTabActive());
    if (Runner().IsTutorialRunning()) {
        EXPECT_EQ(Runner().CurrentStep()->StepId, "open_gear_tab");
    }
    FollowToTheEnd();
    EXPECT_TRUE(Completed(lesson));
    if (lesson == TutorialType::Merge) {
        const GearDatabase& gear = Services().Get<GearDatabase>();
        EXPECT_EQ(std::ranges::count_if(gear.GearDictionary(), [](const auto& entry) { return entry.second->Rarity == GearRarity::Great; }),
                  1);
    } else {
        EXPECT_EQ(Do("state")["money"].AsInteger(), money) << "the level was paid for once";
    }
    ExpectPlayable();
}

INSTANTIATE_TEST_SUITE_P(Steps, GearLessonLeftHalfway,
                         testing::Values(LeftHalfway{TutorialType::Merge, 1}, LeftHalfway{TutorialType::Merge, 5},
                                         LeftHalfway{TutorialType::Merge, 7}, LeftHalfway{TutorialType::UpgradeEquip, 6}));

/// The same for the ammunition, which counts as learnt once it is equipped, the third tap.
class AmmoRelaunch : public TutorialFlow, public testing::WithParamInterface<int> {};

TEST_P(AmmoRelaunch, PicksUpWhereTheAmmunitionWasLeft) {
    LaunchAtFirstAmmoUnlock();
    for (int i = 0; i < GetParam(); ++i) ASSERT_TRUE(FollowHand());
    const bool equipped = GetParam() >= 3;
    Relaunch();
    if (!equipped) AwaitTutorial();  // At launch, the tutorial is offered again.
    EXPECT_EQ(Completed(TutorialType::SpecialAmmoEquip), equipped);
    FollowToTheEnd();
    EXPECT_TRUE(Completed(TutorialType::SpecialAmmoEquip));
    EXPECT_NE(FindInScenes<SpecialAmmoController>()->GetEquippedAmmo(), SpecialAmmoType::Default);
    ExpectPlayable();
}

INSTANTIATE_TEST_SUITE_P(EachStep, AmmoRelaunch, testing::Range(0, 4));

/// The ammunition is taught inside its pop-ups. Their veil and the dim keep them open while the hand points, but once a step's control
/// is out of reach the screen is free, and the player may close them by their close buttons. The lesson then goes back to a control
/// still on screen, or is over once the ammunition is on; it never waits for a pop-up that has gone, holding the home page's queue,
/// nor counts as learnt before the ammunition is equipped.
struct AmmoPopupLeft {
    int followed;  ///< Taps of the hand first.
    /// Close buttons tapped then, the innermost first, each once the control of the step shown is out of reach.
    std::vector<const char*> closes;
    const char* resumesAt;  ///< The step shown again.
};

class AmmoPopupClosedMidway : public TutorialFlow, public testing::WithParamInterface<AmmoPopupLeft> {};

TEST_P(AmmoPopupClosedMidway, NeitherHangsNorCountsWhatWasNotTaught) {
    const AmmoPopupLeft& param = GetParam();
    LaunchAtFirstAmmoUnlock();
    for (int i = 0; i < param.followed; ++i) ASSERT_TRUE(FollowHand());
    // The back key and a tap beside the pop-up leave it, and the lesson, as they were.
    Do("key Escape");
    Do("tap 20 20");
    Do("wait 0.5");
    EXPECT_EQ(Runner().CurrentStep()->StepId, param.followed == 1 ? "select_ammo" : "equip_ammo");
    for (const char* close : param.closes) {
        ASSERT_TRUE(Target().has_value()) << "the hand went away";
        // The control goes out of reach, and the dim with it.
        FindInScenes<TutorialHighlightController>()->TargetObject()->GetComponent<Selectable>()->SetInteractable(false);
        Do("wait 0.2");
        ASSERT_FALSE(Target().has_value());
        Do(fmt::format("tap '{}'", close));
        Do("wait 0.5");
    }
    ASSERT_TRUE(Runner().IsTutorialRunning());
    EXPECT_FALSE(Completed(TutorialType::SpecialAmmoEquip));
    Player().WaitUntil([] { return Target().has_value(); }, "the hand again", 5);
    EXPECT_EQ(Runner().CurrentStep()->StepId, param.resumesAt);
    FollowToTheEnd();
    EXPECT_TRUE(Completed(TutorialType::SpecialAmmoEquip));
    EXPECT_NE(FindInScenes<SpecialAmmoController>()->GetEquippedAmmo(), SpecialAmmoType::Default);
    ExpectPlayable();
}

constexpr const char* InventoryClose = "AmmoInventoryPopup/Frame/Close";
constexpr const char* DetailsClose = "AmmoDetailsPopup/Frame/Close";

INSTANTIATE_TEST_SUITE_P(EachStep, AmmoPopupClosedMidway,
                         testing::Values(AmmoPopupLeft{1, {InventoryClose}, "open_ammo_inventory"},
                                         AmmoPopupLeft{2, {DetailsClose}, "select_ammo"},
                                         AmmoPopupLeft{2, {DetailsClose, InventoryClose}, "open_ammo_inventory"}),
                         [](const auto& info) { return fmt::format("After{}Closing{}", info.param.followed, info.param.closes.size()); });

/// The same for the booster chest, which counts as seen once it is opened.
class BoosterRelaunch : public TutorialFlow, public testing::WithParamInterface<int> {};

TEST_P(BoosterRelaunch, NeverOpensTheFirstChestTwiceNorStrandsThePlayer) {
    LaunchAtBoosterUnlock();
    for (int i = 0; i < GetParam(); ++i) ASSERT_TRUE(FollowHand());
    const bool opened = GetParam() >= 1;
    Relaunch();
    EXPECT_EQ(Completed(TutorialType::BoosterChest), opened);
    if (!opened) {
        AwaitTutorial();
        ASSERT_TRUE(FollowHand());
        CloseBoosterChest();
    }
    EXPECT_FALSE(Runner().IsTutorialRunning());
    ExpectPlayable();
}

INSTANTIATE_TEST_SUITE_P(EachStep, BoosterRelaunch, testing::Range(0, 2));

/// Taps anywhere but where the hand points, after each step of each tutorial, leave the player able to play.
struct RandomTapsCase {
    TutorialType tutorial;  ///< The first of the chain, for the chest and the upgrade.
    int followed;           ///< Steps done by the hand first.
};

class RandomTaps : public TutorialFlow, public testing::WithParamInterface<RandomTapsCase> {};

TEST_P(RandomTaps, NeverLeaveTheGameStuck) {
    switch (GetParam().tutorial) {
        case TutorialType::Merge: LaunchWithMergeableGear(); break;
        case TutorialType::SpecialAmmoEquip: LaunchAtFirstAmmoUnlock(); break;
        case TutorialType::BoosterChest: LaunchAtBoosterUnlock(); break;
        default: LaunchAfterThirdBattle(), AwaitTutorial();
    }
    for (int i = 0; i < GetParam().followed; ++i) ASSERT_TRUE(FollowHand());
    Do("monkey 20");
    ExpectPlayable();
}

std::vector<RandomTapsCase> EveryStep() {
    std::vector<RandomTapsCase> cases;
    for (const auto& [tutorial, taps] : {std::pair{TutorialType::OpenChest, 7},
                                         {TutorialType::Merge, 8},
                                         {TutorialType::SpecialAmmoEquip, 4},
                                         {TutorialType::BoosterChest, 1}}) {
        for (int followed = 0; followed < taps; ++followed) cases.push_back({tutorial, followed});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EachStep, RandomTaps, testing::ValuesIn(EveryStep()),
                         [](const auto& info) { return fmt::format("{}After{}", EnumName(info.param.tutorial), info.param.followed); });

}  // namespace
}  // namespace Kestrane
