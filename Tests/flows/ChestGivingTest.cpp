/*
 * Gives out chests and ammunition crates and checks both what they hold and how the opening screen
 * plays. Contents are generated as ChestRewards, either inside OpenChest or beforehand for
 * ShowChests and ShowAmmoCrates, which play them and call back at the end. Tests compare the owned
 * items and clips before and after, and step through the cards by waiting for texts and tapping.
 * LaunchHome must come first, since it finds the controller that the other helpers use.
 */
#include "Engine/core/Format.h"
#include "Engine/core/Strings.h"
#include "Engine/platform/Device.h"
#include "Engine/render/ParticleSystem.h"
#include "Engine/scene/Scenes.h"
#include "Engine/ui/CanvasGroup.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "Scripts/progression/ammo/SpecialAmmoController.h"
#include "Scripts/progression/chests/ChestConfigProvider.h"
#include "Scripts/progression/chests/GearChestController.h"
#include "Scripts/progression/gear/GearDatabase.h"
#include "Scripts/progression/gear/GearFactory.h"
#include "Tests/flows/FlowTest.h"

namespace Kestrane {
namespace {

class ChestGivingTest : public FlowTest {
protected:
    void LaunchHome() {
        Launch();
        Do("home");
        _controller = FindInScenes<GearChestController>();
        // Counts whole sequences and not single chests: two chests opened together add one. Crates
        // and empty sequences add nothing.
        _controller->OnChestFullyOpened.Subscribe(_controller.Get(), [this] { ++_fullyOpened; });
    }
    const Asset<ChestConfig>& Chest(std::string_view itemName) { return Service<ChestConfigProvider>().GetChestConfig(itemName); }
    /// An elite chest's items, with this money and these gems and no ammunition.
    ChestRewards EliteRewards(int money, int gems) {
        ChestRewards rewards = _controller->GenerateChestContent(*Chest("chest_elite"), "test", Acquisition::Gameplay());
        // Fixed amounts make the order and timing of the cards predictable, which a random draw
        // would not. The items are still drawn, so a test that needs a certain number of them must
        // trim the list itself.
        rewards.Money = money;
        rewards.Gems = gems;
        rewards.AmmoDrops.clear();
        return rewards;
    }
    size_t OwnedItems() { return Service<GearDatabase>().GearDictionary().size(); }
    void CollectOne() {
        // The limit is generous because the button appears only after all the chest's cards have
        // played. The half second after the tap lets the next chest begin, so that a second call
        // does not meet the old button.
        Do("until tappable Collect 30");
        Do("tap Collect");
        Do("wait 0.5");
    }

    Ref<GearChestController> _controller;
    int _fullyOpened = 0;
};

TEST_F(ChestGivingTest, ADownloadedSectionChangesWhatAChestHoldsButNotItsLook) {
    TemporaryFolder remote;
    // The folder and its file must be ready before the launch, which reads them. The folder object
    // is declared first in the test so that it lasts as long as the game uses it.
    options.remoteConfigFolder = remote.Path();
    Files::Write(
        remote.Path() / "chests/chests.json",
        R"({"EliteChest": {"itemCount": 5, "chestName": "Renamed", "slotsProbabilities": [{"slot": "Shoes", "probability": 1}]}})");
    LaunchHome();
    // The file holds just the elite section, so the missing military one is reported, and taking
    // the errors here confirms it.
    EXPECT_TRUE(Contains(TakeErrors(), R"(chests.json has no "MilitaryChest" entry)"));
    const Asset<ChestConfig>& elite = Chest("chest_elite");
    EXPECT_EQ(elite->chestName, "Elite Chest");
    const ChestRewards rewards = _controller->GenerateChestContent(*elite, "test", Acquisition::Gameplay());
    // Both numbers come from the download: five items, all of them shoes because that slot has the
    // whole probability. The downloaded name "Renamed" is ignored, as checked above.
    ASSERT_EQ(rewards.Gears.size(), 5u);
    for (const GearItem& item : rewards.Gears) EXPECT_EQ(item->Slot(), GearSlot::Shoes);
}

TEST_F(ChestGivingTest, EveryChestKindAndItemNameGivesItsOwnChest) {
    LaunchHome();
    const auto& provider = Service<ChestConfigProvider>();
    for (CurrencyType kind : EnumValues<CurrencyType>()) {
        // The six Victory Path chests are skipped as a range, which relies on their values
        // standing next to each other in the enum. They have no chest of their own here and would
        // give the military one with an error.
        if (!CurrencyTypeKind::IsChest(kind) || (kind >= CurrencyType::VictoryPathChest1 && kind <= CurrencyType::VictoryPathChest6))
            continue;
        const Asset<ChestConfig>& chest = provider.GetChestConfig(kind);
        ASSERT_TRUE(chest) << EnumName(kind);
        EXPECT_EQ(chest->chestType, kind);
        // Goes from kind to item name and back to a chest, so a name that is misspelt or shared by
        // two kinds shows up.
        EXPECT_EQ(provider.GetChestConfig(ChestConfigProvider::ItemName(kind)), chest) << EnumName(kind);
        EXPECT_TRUE(chest->chestIcon && chest->openIcon && !chest->chestName.empty()) << EnumName(kind);
    }
    EXPECT_EQ(TakeErrors(), "");
}

// What an editor would check of the shipped chests and of the track.
TEST_F(ChestGivingTest, TheShippedChestsAndTrackHoldTogether) {
    LaunchHome();
    const auto& provider = Service<ChestConfigProvider>();
    const auto& factory = Service<GearFactory>();
    std::vector<Asset<ChestConfig>> chests;
    for (std::string_view itemName : {"chest_military", "chest_elite", "chest_commando", "chest_supply", "chest_weapon", "chest_timed_free",
                                      "chest_mission1", "chest_mission2", "chest_santabundle1"})
        chests.push_back(provider.GetChestConfig(itemName));
    const auto track = Asset<ChestsData>::Load("Config/Chests/ChestsData");
    for (int arena = 0; arena < 12; ++arena) {  // Collecting each stage in turn, past the fixed ones and every arena.
        // The stage is read before it is collected, because its trophies are what the collecting
        // call needs. Each stage's chest joins the list and gets the same checks as the named
        // ones; arena / 2 makes the second argument run from 0 to 5, two stages each.
        const ChestStage stage = track->GetCurrentStage();
        EXPECT_GT(stage.Trophies, stage.TrophiesAtStart) << arena;
        ASSERT_TRUE(stage.Chest) << arena;
        chests.push_back(stage.Chest);
        ChestsData::OnStageCollected(stage.Trophies, arena / 2);
    }
    for (const Asset<ChestConfig>& chest : chests) {
        const std::string& name = chest->Path();
        if (const auto* drawn = dynamic_cast<const RandomChestConfig*>(chest.Get())) {
            EXPECT_GE(drawn->itemCount, 1) << name;
            float slots = 0, rarities = 0;
            for (const auto& row : drawn->slotsProbabilities) {
                slots += row.probability;
                // Drawing one item per listed slot shows that the slot has something to give. A
                // probability for a slot without gear would otherwise go unnoticed until a player
                // drew it.
                EXPECT_TRUE(factory.GenerateGear(row.slot)) << name << " draws " << EnumName(row.slot);
            }
            for (const auto& row : drawn->rarityProbabilities) rarities += row.probability;
            // The tolerance allows for rounded shares: three of 0.333 add up to 0.999 and pass,
            // while a total of 0.99 fails.
            EXPECT_NEAR(slots, 1, 0.005) << name;
            EXPECT_NEAR(rarities, 1, 0.005) << name;
            EXPECT_LE(drawn->gemDropMin, drawn->gemDropMax) << name;
        } else {
            // Casting to a reference throws if the chest is of neither kind, so a new kind of
            // chest fails here instead of going unchecked.
            const auto& fixed = dynamic_cast<const PredefinedChestConfig&>(*chest);
            EXPECT_FALSE(fixed.gearRewards.empty()) << name;
            for (const auto& reward : fixed.gearRewards) EXPECT_TRUE(reward.gear) << name;
        }
    }
    EXPECT_EQ(TakeErrors(), "");
}

TEST_F(ChestGivingTest, WhatIsNotAChestGivesTheMilitaryChestAndSaysSo) {
    LaunchHome();
    const auto& provider = Service<ChestConfigProvider>();
    const Asset<ChestConfig>& military = provider.GetChestConfig(CurrencyType::MilitaryChest);
    for (CurrencyType kind : {CurrencyType::Money, CurrencyType::Gem, CurrencyType::Health, CurrencyType::Trophy,
                              CurrencyType::VictoryPathChest1, CurrencyType::VictoryPathChest6}) {
        EXPECT_EQ(provider.GetChestConfig(kind), military);
        // The errors are taken in every pass, so a message left by an earlier kind cannot satisfy
        // a later one.
        EXPECT_NE(TakeErrors().find(Format("currency type {0}, returning military", kind)), std::string::npos) << EnumName(kind);
    }
    // Names must match exactly: capitals or a trailing space already make a name unknown.
    for (std::string_view name : {"CHEST_ELITE", "chest_elite ", ""}) {
        EXPECT_EQ(provider.GetChestConfig(name), military);
        EXPECT_NE(TakeErrors().find("returning military chest config as default"), std::string::npos) << name;
    }
}

// A sequence is granted before anything shows; an opening asked for meanwhile waits until the sequence is collected, and each
// caller hears of its end once.
TEST_F(ChestGivingTest, ASequenceIsGrantedAtOnceAndAnotherOpeningWaitsForIt) {
    LaunchHome();
    std::vector<std::string> done;
    const size_t before = OwnedItems();
    _controller->OpenChest(
        Chest("chest_supply"), 2, false, [&] { done.push_back("mission"); }, "weekly_mission");
    const size_t granted = OwnedItems() - before;
    EXPECT_EQ(granted, 2u * 2u);  // Two items in each.

    const Asset<ChestConfig>& elite = Chest("chest_elite");
    // The shop's chest is generated while the supply chests are still on screen. Its three items
    // must be owned at once, even though its cards have to wait for their turn.
    auto bought = _controller->GenerateChests(*elite, 1, "shop", Acquisition::Iap("pack"));
    _controller->ShowChests(elite->chestType, std::move(bought), [&] { done.push_back("shop"); });
    EXPECT_EQ(OwnedItems() - before, granted + 3u);

    CollectOne();
    // The first collect only moves on to the second supply chest, so no caller is told yet. The
    // second ends that sequence, and the third belongs to the shop.
    EXPECT_TRUE(done.empty());
    CollectOne();
    EXPECT_EQ(done, std::vector<std::string>{"mission"});
    EXPECT_EQ(_fullyOpened, 1);
    CollectOne();
    EXPECT_EQ(done, (std::vector<std::string>{"mission", "shop"}));
    EXPECT_EQ(_fullyOpened, 2);
    Do("wait 1");
    EXPECT_ANY_THROW(Do("tap Collect"));
}

TEST_F(ChestGivingTest, NoChestsShowNothingAndEndAtOnce) {
    LaunchHome();
    int done = 0;
    _controller->OpenChest(
        Chest("chest_military"), 0, true, [&] { ++done; }, "victory_path");
    // Checked without any wait, so the callback must have run before OpenChest returned. The event
    // for a fully opened chest stays silent because nothing was shown.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(_fullyOpened, 0);
    _controller->ShowChests(CurrencyType::EliteChest, {}, [&] { ++done; });
    EXPECT_EQ(done, 2);
    Do("wait 1");
    EXPECT_ANY_THROW(Do("tap Skip"));
}

// Each chest of a sequence may be followed by its own bonus chest; the sequence goes on from the bonus chest's collect.
TEST_F(ChestGivingTest, ABonusChestComesBetweenTheChestsOfASequence) {
    LaunchHome();
    int done = 0;
    const size_t before = OwnedItems();
    _controller->OpenChest(
        Chest("chest_supply"), 2, true, [&] { ++done; }, "rewarded_chest", Acquisition::Ad("chest_button"));
    Do("until tappable Bonus 30");
    Do("tap Bonus");
    Do("wait 25");
    // Two chests were asked for and the bonus adds a third, with two items in each, so six are
    // owned before anything is collected.
    EXPECT_EQ(OwnedItems() - before, 3u * 2u);
    // Tapping Bonus takes the place of the first chest's collect. Three chests therefore need only
    // two collects: this one for the bonus chest and the next for the second chest of the
    // sequence.
    CollectOne();
    EXPECT_EQ(done, 0);
    CollectOne();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(_fullyOpened, 1);
}

// A chest of money and two items: the money counts up, shrinks away, and each item follows the chest's start a moment later. A skip
// hurries only the card it is pressed on.
TEST_F(ChestGivingTest, EachRewardTakesItsTurnAndASkipHurriesOneCard) {
    LaunchHome();
    ChestRewards rewards = EliteRewards(500, 0);
    std::vector<std::string> names;
    // Keeps the first two items with different names; a draw of A, A, B leaves A and B. The names
    // must differ because the waits below recognise a card by its text, and a repeated name would
    // match the card already showing.
    std::erase_if(rewards.Gears, [&](const GearItem& item) {
        const std::string& name = item->Config->ElementName();
        if (names.size() == 2 || std::ranges::count(names, name) > 0) return true;
        names.push_back(name);
        return false;
    });
    ASSERT_EQ(names.size(), 2u);
    int pulses = 0;
    Device::OnVibrate().Subscribe(Owner::App(), [&](HapticEffect) { ++pulses; });
    _controller->ShowChests(CurrencyType::EliteChest, {std::move(rewards)}, nullptr);

    // Each wait is measured from the end of the previous step, so the expected times are gaps
    // between cards and not times since the chest opened.
    const auto secondsUntil = [this](const std::string& what) { return Do(Format("until {0} 20", what))["seconds"].AsNumber(); };
    EXPECT_NEAR(secondsUntil("text Money"), 1, 0.05);
    // Its pop and step, 0.1 s to shrink, 0.1 s of pause, then 0.2 s from the chest's start to the item.
    EXPECT_NEAR(secondsUntil(Format("text '{0}'", names[0])), 0.5 + 2 + 0.1 + 0.1 + 0.2, 0.05);
    Do("tap Skip");
    // The skip plays the rest of this card five times as fast: 2.5 s become 0.5, and the 0.2 s
    // before the next item stay as they are, 0.7 in all. The next wait expects the full 2.5 s
    // again, since the skip does not carry over.
    EXPECT_NEAR(secondsUntil(Format("text '{0}'", names[1])), (0.5 + 2) / 5 + 0.2, 0.05);
    EXPECT_NEAR(secondsUntil("tappable Collect"), 0.5 + 2, 0.05);
    EXPECT_EQ(pulses, 1 + 2) << "One as the chest opens and one for each item; the money comes without.";
}

TEST_F(ChestGivingTest, ACardComesUpOutOfTheChestFadingInAndAnItemLandsWithAnImpact) {
    LaunchHome();
    ChestRewards rewards = EliteRewards(500, 5);
    // One item is enough, and it makes the order of cards certain: money, gems, then the item.
    rewards.Gears.resize(1);
    _controller->ShowChests(CurrencyType::EliteChest, {std::move(rewards)}, nullptr);
    SceneObject& screen = FindInScenes<GearChestUnlockUI>()->Object();
    const Vec3 start = screen.Find("CardStart")->Position(), end = screen.Find("CardEnd")->Position();
    const auto starts = [&](const std::string& name) {
        SceneObject& card = *screen.Find(name);
        // A card has only just appeared when this is called, so it may have covered less than a
        // quarter of its way and be less than half visible. Exact values would depend on the frame
        // in which the wait ended.
        EXPECT_LT(glm::distance(card.Position(), start), glm::distance(end, start) / 4) << name << " starts at the chest";
        EXPECT_LT(card.GetComponent<CanvasGroup>()->Alpha(), 0.5f) << name;
    };
    const auto landed = [&](const std::string& name) {
        SceneObject& card = *screen.Find(name);
        EXPECT_EQ(card.GetComponent<CanvasGroup>()->Alpha(), 1) << name;
        EXPECT_LT(glm::distance(card.Position(), end), 1) << name << " lands in its place";
        EXPECT_EQ(card.LocalScale(), Vec3(1)) << name;
    };
    const ParticleSystem& impact = *screen.Find("Impact")->GetComponent<ParticleSystem>();
    Do("until text Money 3");
    starts("AmountCard");
    Do("wait 0.6");
    landed("AmountCard");
    EXPECT_EQ(screen.Find("AmountCard/Label")->GetComponent<Text>()->GetText(), "500");
    EXPECT_FALSE(impact.IsAlive()) << "money lands without one";
    // A function and not a stored colour, because money and gems use the same AmountCard one after
    // the other and the colour has to be read again for each.
    const auto face = [&] { return screen.Find("AmountCard/Face")->GetComponent<Image>()->GetColor(); };
    EXPECT_EQ(face(), *Color::FromHex("#58D36B")) << "in the money's colours";
    Do("until text Gems 5");
    Do("wait 0.6");
    landed("AmountCard");
    EXPECT_EQ(face(), *Color::FromHex("#FF5FD2")) << "in the gems' colours";
    Do("until text Common 5");
    Do("wait 0.02");
    starts("GearCard");
    Do("wait 0.2");
    // The impact is looked for 0.2 s after the start, while it still plays; the card's resting
    // place is checked only after a further 0.4 s.
    EXPECT_TRUE(impact.IsAlive());
    Do("wait 0.4");
    landed("GearCard");
}

int TotalClips(const SpecialAmmoController& ammo) {
    int clips = 0;
    // Counts of zero or less are left out, so that a type with a negative count cannot lower the
    // total.
    for (const AmmoStock& stock : ammo.GetInventorySortedByUnlock())
        if (stock.count > 0) clips += stock.count;
    return clips;
}

TEST_F(ChestGivingTest, CratesHoldClipsOfUnlockedTypesAndOpenOneAfterAnother) {
    options.stored["_lvl"] = 12;
    LaunchHome();
    auto& ammo = Service<SpecialAmmoController>();
    const int before = TotalClips(ammo);
    std::vector<ChestRewards> crates = _controller->GenerateAmmoCrates("ammo_crate_medium", 2, Acquisition::Gems("crates"));
    ASSERT_EQ(crates.size(), 2u);
    for (const ChestRewards& crate : crates) {
        EXPECT_EQ(crate.AmmoDrops.size(), 8u);
        EXPECT_TRUE(crate.Gears.empty());
        for (SpecialAmmoType type : crate.AmmoDrops) EXPECT_TRUE(ammo.IsUnlocked(type) && type != SpecialAmmoType::Default);
    }
    // Both crates' 8 clips are in the inventory as soon as they are generated, before anything is
    // shown.
    EXPECT_EQ(TotalClips(ammo), before + 16);

    int done = 0;
    _controller->ShowAmmoCrates("ammo_crate_medium", std::move(crates), [&] { ++done; });
    Do("until text 'Ammo Crate' 5");
    Do("until text x 10");  // The clips of each type, counted.
    CollectOne();
    EXPECT_EQ(done, 0);
    CollectOne();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(_fullyOpened, 0);
}

TEST_F(ChestGivingTest, ACrateBeforeAnyUnlockHoldsOrdinaryRoundsAndAnUnknownOneNothing) {
    options.stored["_lvl"] = 0;
    LaunchHome();
    const std::vector<ChestRewards> crates = _controller->GenerateAmmoCrates("ammo_crate_small", 1, Acquisition::Gameplay());
    ASSERT_EQ(crates.size(), 1u);
    // The parentheses make a list of three equal entries: a small crate holds three drops, and
    // with no special type unlocked each is the default one.
    EXPECT_EQ(crates[0].AmmoDrops, std::vector<SpecialAmmoType>(3, SpecialAmmoType::Default));

    EXPECT_TRUE(_controller->GenerateAmmoCrates("ammo_crate_huge", 1, Acquisition::Gameplay()).empty());
    EXPECT_TRUE(Contains(TakeErrors(), "ammo_crate_huge"));
    int done = 0;
    // The list is not empty here, but the unknown name alone must make the call show nothing and
    // report the end before it returns.
    _controller->ShowAmmoCrates("ammo_crate_huge", {ChestRewards{}}, [&] { ++done; });
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace Kestrane
