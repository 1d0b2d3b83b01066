// What a real duel tells the analytics, in the order the match sends it.
#include <set>

#include "Tests/flows/FlowTest.h"

namespace Kestrane {
namespace {

class AnalyticsFlowTest : public FlowTest {
protected:
    /// The events since the last call whose name is one of `names`, in order.
    std::vector<Json> EventsNamed(const std::set<std::string>& names) {
        // Asking for the events uses them up, so those with other names are dropped here and a
        // later call cannot find them. A test that needs several names must ask for them together.
        std::vector<Json> found;
        const Json answer = Do("events");
        for (const Json& event : answer["events"].Items()) {
            if (names.contains(event["name"].AsString())) found.push_back(event);
        }
        return found;
    }
};

TEST_F(AnalyticsFlowTest, ADuelReportsItsRoundsThenItsEndThenTheLastRoundAndItsDetails) {
    // Three battles are already stored, which is why this duel is expected to report battle_index
    // 4 and the next one 5.
    options.stored["_lvl"] = 3;
    Launch();
    Do("home");
    // Discards what launching and reaching the home screen reported, so that the battle's list
    // begins with the duel.
    Do("events");
    Do("tap Play");
    const bool won = Do("autoplay 1")["won"].AsBool();
    Do("until tappable Continue 10");
    const std::vector<Json> battle = EventsNamed({"missionStarted", "miniLevelStarted", "roundCompleted", "miniLevelCompleted",
                                                  "miniLevelFailed", "miniLevelCompletedDetails", "miniLevelFailedDetails"});
    // The shortest sequence that passes has six events: two starts, a round, the end, the last
    // round and the details. Stopping here also keeps battle[1] and battle.back() below within the
    // list.
    ASSERT_GE(battle.size(), 6u);

    std::string order;
    for (const Json& event : battle) {
        const std::string& name = event["name"].AsString();
        // The space after each name makes the comparison match whole names. Without it,
        // "miniLevelCompleted" would also match the beginning of "miniLevelCompletedDetails".
        order += (name == "roundCompleted" ? std::string("round") : name) + " ";
    }
    const std::string end = won ? "miniLevelCompleted round miniLevelCompletedDetails " : "miniLevelFailed round miniLevelFailedDetails ";
    EXPECT_TRUE(order.starts_with("missionStarted miniLevelStarted round ")) << order;
    EXPECT_TRUE(order.ends_with(end)) << order;

    // The first battle in the first arena, under one identifier, and rounds counted from 1 with the player shooting first.
    const Json& uuid = battle[1]["params"]["battle_uuid"];
    EXPECT_FALSE(uuid.AsString().empty());
    int rounds = 0;
    for (const Json& event : battle) {
        const Json& params = event["params"];
        EXPECT_EQ(params["missionID"], Json(1)) << event.Dump();
        // The mission's start is checked for its missionID alone; the battle's own fields are
        // expected from miniLevelStarted onwards.
        if (event["name"] == Json("missionStarted")) continue;
        EXPECT_EQ(params["miniMissionID"], Json(1)) << event.Dump();
        EXPECT_EQ(params["battle_uuid"], uuid) << event.Dump();
        EXPECT_EQ(params["battle_index"], Json(4)) << event.Dump();
        if (event["name"] != Json("roundCompleted")) continue;
        // The count goes up inside the check, so the next line sees the new number: rounds 1 and 3
        // are the player's, round 2 the bot's.
        EXPECT_EQ(params["round"], Json(++rounds));
        EXPECT_EQ(params["shooter"], Json(rounds % 2 ? "player" : "bot"));
    }
    const Json details = battle.back()["params"];
    // The details carry their groups as JSON text inside a string, so each must be parsed a second
    // time. Here "rt" must equal the number of round events counted above.
    EXPECT_EQ(Json::Parse(details["battle_meta"].AsString())["rt"], Json(rounds));
    EXPECT_EQ(Json::Parse(details["user_buffs"].AsString()), Json::Parse(R"({"booster":"none","bullet":"default"})"));
    const Json bot = Json::Parse(details["bot_state"].AsString());
    EXPECT_GT(bot["hp"].AsInteger(), 0);
    EXPECT_NE(bot["cls"], Json("tutorial_bot"));

    const Json stored = Json::Parse(Do("store")["values"]["missionLaunchesKey"].AsString());
    ASSERT_EQ(stored["MissionsData"].Items().size(), 1u);
    const Json& arena = stored["MissionsData"].Items().front();
    EXPECT_EQ(arena["MissionId"], Json(1));
    EXPECT_EQ(arena["Launches"], Json(1));
    EXPECT_EQ(arena["Wins"], Json(won ? 1 : 0));

    // What the result pays out is still told under the battle's pair; the next battle's start counts on.
    Do("tap Continue");
    Do("home");
    // This call also uses up everything else reported since the duel, so the later search for
    // miniLevelStarted can find only the next battle's.
    const std::vector<Json> payouts = EventsNamed({"currencyTransaction"});
    ASSERT_FALSE(payouts.empty());
    EXPECT_EQ(payouts.front()["params"]["miniMissionID"], Json(1));
    Do("tap Play");
    Do("until state PrepareAiming 40");
    const std::vector<Json> next = EventsNamed({"miniLevelStarted"});
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0]["params"]["miniMissionID"], Json(2));
    EXPECT_EQ(next[0]["params"]["battle_index"], Json(5));
}

}  // namespace
}  // namespace Kestrane
