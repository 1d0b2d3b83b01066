// The road that every player takes, by touches: first match, home, search, duel, result and home again.
#include <algorithm>

#include "Engine/scene/Scenes.h"
#include "Scripts/match/result/VictoryUI.h"
#include "Scripts/progression/gear/EquipmentManager.h"
#include "Scripts/progression/gear/UpgradeManager.h"
#include "Tests/flows/FlowTest.h"

namespace Kestrane {
namespace {

class LoopTest : public FlowTest {
protected:
    int64_t Balance(std::string_view name) { return Do("state")[name].AsInteger(); }

    void PlayToResult() {
        Do("home");
        Do("tap Play");
        Do("autoplay 1");
        Do("until tappable Continue 10");
    }
};

TEST_F(LoopTest, ANewPlayerGetsFromTheFirstMatchThroughADuelAndKeepsItAll) {
    StartAsNewPlayer();
    Launch();
    Do("wait 1");
    EXPECT_EQ(Do("state")["tutorial"], Json(true));
    EXPECT_EQ(Do("autoplay 1")["won"], Json(true));
    Do("until tappable Continue 10");
    EXPECT_EQ(Balance("money"), 0) << "nothing is granted before Continue";
    Do("home");
    const int64_t money = Balance("money"), trophies = Balance("trophies");
    EXPECT_GT(money, 0);

    Do("tap Play");
    Do("until text 'Scanning the world' 5");
    Do("until text 'Opponent found' 10");
    Do("until text " + Do("store")["values"]["PlayerNicknameKey"].AsString() + " 5");
    Do("autoplay 1");
    Do("home");
    const Json after = Do("state");
    EXPECT_GT(after["money"].AsInteger(), money);
    EXPECT_GT(after["trophies"].AsInteger(), trophies);

    Launch();
    Do("until tappable Play 5");
    EXPECT_EQ(Do("state")["tutorial"], Json(false));
    EXPECT_EQ(Balance("money"), after["money"].AsInteger());
    EXPECT_EQ(Balance("trophies"), after["trophies"].AsInteger());
    EXPECT_EQ(Do("store")["values"]["_lvl"], Json(2));
}

TEST_F(LoopTest, ContinuePaysOnce) {
    Launch();
    PlayToResult();
    Do("tap Continue");
    const int64_t money = Balance("money"), trophies = Balance("trophies");
    ASSERT_GT(money, 0);

    FindInScenes<VictoryUI>()->Continue();
    Do("home");
    EXPECT_EQ(Balance("money"), money);
    EXPECT_EQ(Balance("trophies"), trophies);
}

TEST_F(LoopTest, AVideoDoublesTheMoneyEvenWhenContinueFollowsAtOnce) {
    // The same seed on a save of its own plays the same match.
    const auto moneyOfFirstMatch = [this, stored = options.stored, saves = options.dataFolder](const char* save, bool video) {
        options.dataFolder = saves / save;
        options.stored = stored;
        Launch();
        PlayToResult();
        Do("wait 1");
        if (video) {
            Do("tap Double");
            Do("until text 'Ad placeholder' 2");
            Do("until tappable Result/Continue");
        }
        Do("tap Continue");
        Do("home");
        return Balance("money");
    };
    const int64_t plain = moneyOfFirstMatch("plain", false);
    ASSERT_GT(plain, 0);
    EXPECT_EQ(moneyOfFirstMatch("video", true), 2 * plain);
}

TEST_F(LoopTest, TheSecondArenaUnlocksOnTheWayHomeAndCanBePlayed) {
    options.stored["trophies"] = 399;
    Launch();
    PlayToResult();
    Do("tap Continue");
    Do("until text 'AREA 2' 20");
    Do("wait 0.5");
    EXPECT_EQ(Player().Answer("tap GearTab")["ok"], Json(false)) << "the tabs wait for the animation";

    Do("home");
    Do("until text Canyon 1");
    Do("until tappable GearTab 1");
    Do("tap Play");
    Do("until text 'Armor plates' 1");
    Do("wait 0.5");
    Do("tap IntroPlay");
    Do("until text 'Opponent found' 10");
}

TEST_F(LoopTest, HomeIsFoundFromAnotherTabALockedArenaAndAPopUp) {
    Launch();
    Do("home");
    for (const char* control : {"Carousel/Next", "SkinsTab", "ProfileCorner"}) {
        Do(std::string("tap ") + control);
        Do("wait 1");
    }
    EXPECT_EQ(Do("career 1 1")["battles"].Items().at(0)["arena"], Json(1));
}

TEST_F(LoopTest, ACareerSpendsWhatItWinsOnChestsAndGearBetweenBattles) {
    StartAsNewPlayer();
    Launch();
    const Json::Array battles = Do("career 4 1")["battles"].Items();
    // The first battles' chests and money are enough to level up and equip something each time.
    for (size_t battle = 1; battle < battles.size(); ++battle)
        EXPECT_GT(battles[battle]["power"].AsInteger(), battles[battle - 1]["power"].AsInteger()) << "after battle " << battle + 1;
    Do("home");
    bool chestLeft = false;
    const Json ui = Do("ui");
    for (const Json& element : ui["elements"].Items()) chestLeft |= element["path"].AsString().ends_with("ChestTrack/Ready/Count");
    EXPECT_FALSE(chestLeft) << "every ready chest is opened";
}

TEST_F(LoopTest, ACareerWatchesTheFreeVideosAndSpendsGemsAndLeftoverMoneyBetweenBattles) {
    options.stored["_lvl"] = 30;  // Boosters and special ammunition are open.
    options.stored["gems"] = 60;
    options.stored["money"] = 5'000'000;  // More than level-ups take in a visit.
    SkipLiveEventIntros();
    Launch();
    const Json battle = Do("career 1 1")["battles"].Items().at(0);
    EXPECT_EQ(battle["videos"], Json(4)) << "the three timed videos and a booster's";
    EXPECT_EQ(battle["boosters"], Json(1));
    EXPECT_EQ(battle["bought"], Json(1)) << "the cheapest chest in the shop";
    EXPECT_EQ(battle["skins"], Json(1));
    EXPECT_LT(Do("state")["gems"].AsInteger(), 60) << "the chest was paid in gems";
}

TEST_F(LoopTest, ACareerPutsBackTheVeryItemThatAWeakerTrialTookOff) {
    // Worn: an old weapon at level 8, Epic gloves at level 10 (too dear to level up after one battle), and an Epic hat, vest, pair of
    // trousers and boots. On the shelf: a weaker weapon; the same gloves at Rare and level 10, which look just like the worn ones;
    // twelve Great hats and vests; and two dozen Common pieces, so that the old weapon comes back in the fourth row of ten, which a
    // quick flick down the shelf coasts past.
    std::string items, ids;
    const auto add = [&](int element, GearRarity rarity, int level) {
        const std::string id = std::to_string(std::ranges::count(items, '{'));
        items += (items.empty() ? "" : ",") + std::string(R"({"Id":)") + id + R"(,"SkinElementId":)" + std::to_string(element) +
                 R"(,"Rarity":)" + std::to_string(int(rarity)) + R"(,"CurrentLevel":)" + std::to_string(level) + R"(,"WasViewed":true})";
        ids += (ids.empty() ? "" : ",") + id;
    };
    add(100, GearRarity::Common, 7);  // Worn: old weapon, gloves, hat and vest.
    add(400, GearRarity::Epic, 9);
    add(201, GearRarity::Epic, 0);
    add(303, GearRarity::Epic, 0);
    add(500, GearRarity::Epic, 0);
    add(600, GearRarity::Epic, 0);
    add(103, GearRarity::Great, 0);
    add(400, GearRarity::Rare, 9);
    for (const int element : {200, 202, 203, 300, 301, 302}) {
        add(element, GearRarity::Great, 0);
        add(element, GearRarity::Great, 0);
    }
    for (const int element : {200, 202, 203, 300, 301, 302, 500, 501, 502, 600, 601, 602}) {
        add(element, GearRarity::Common, 0);
        add(element, GearRarity::Common, 0);
    }
    options.stored["gearDatabaseSaveKey"] = R"({"keys":[)" + ids + R"(],"values":[)" + items + "]}";
    options.stored["equipmentSaveKey"] = R"({"keys":[13,14,6,11,9,10],"values":[0,1,2,3,4,5]})";
    options.stored["_lvl"] = 8;
    SkipLiveEventIntros();
    Launch();
    Do("home");
    const int power = FindInScenes<UpgradeManager>()->PlayerPower();

    const Json battle = Do("career 1 1")["battles"].Items().at(0);
    EXPECT_EQ(battle["equipped"], Json(0));
    EXPECT_GE(battle["power"].AsInteger(), power);
    const auto& equipment = Service<EquipmentManager>();
    EXPECT_EQ(equipment.TryGetEquipment(GearSlot::Weapon)->Id, 0);
    EXPECT_EQ(equipment.TryGetEquipment(GearSlot::Hands)->Id, 1);
    EXPECT_EQ(equipment.EquipmentDictionary().size(), 6u);
}

TEST_F(LoopTest, ACareerFillsAnEmptySlotThoughItsEquipButtonWearsABadge) {
    // Worn: the weapon alone. On the shelf: a hat, whose Equip button carries the empty slot's badge in its caption.
    options.stored["gearDatabaseSaveKey"] =
        R"({"keys":[0,1],"values":[{"Id":0,"SkinElementId":100,"Rarity":0,"CurrentLevel":0,"WasViewed":true},)"
        R"({"Id":1,"SkinElementId":200,"Rarity":0,"CurrentLevel":0,"WasViewed":true}]})";
    options.stored["equipmentSaveKey"] = R"({"keys":[13],"values":[0]})";
    options.stored["_lvl"] = 8;
    SkipLiveEventIntros();
    Launch();
    Do("home");

    const Json battle = Do("career 1 1")["battles"].Items().at(0);
    EXPECT_GE(battle["equipped"].AsInteger(), 1);
    const GearItem hat = Service<EquipmentManager>().TryGetEquipment(GearSlot::Hat);
    ASSERT_TRUE(hat);
    EXPECT_EQ(hat->Id, 1);
}

TEST_F(LoopTest, ACareerSaysWhenALostBattleOfferedTheComebackPack) {
    Launch();
    Do("home");
    const Json lost = Do("career 1 0")["battles"].Items().at(0);
    ASSERT_EQ(lost["won"], Json(false));
    EXPECT_EQ(lost["comeback"], Json(true));
    EXPECT_EQ(Do("career 1 1")["battles"].Items().at(0)["comeback"], Json(false)) << "a won battle has no comeback pack";
}

}  // namespace
}  // namespace Kestrane
