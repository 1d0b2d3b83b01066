/*
 * Drives the offer engine through its public calls and checks what the shop, pop-ups, home buttons
 * and screen extensions then hold. All but the last test set up with Relaunch, which replaces the
 * engine while Preferences, the player and the test clock carry on, so state that survives came
 * back from the store. Shelf and ComeHome reduce the engine's answers to short strings for the
 * table tests. Later tests feed in damaged text, a disk that refuses writes and a downloaded file.
 */
#include <sys/resource.h>

#include <csignal>

#include "Engine/core/Format.h"
#include "Engine/platform/Files.h"
#include "Engine/platform/Preferences.h"
#include "Scripts/foundation/sdk/QVKAnalytics.h"
#include "Scripts/shop/offers/OfferAPI.h"
#include "Scripts/shop/offers/OfferManager.h"
#include "Tests/support/GameTest.h"

namespace Kestrane {
namespace {

// Held by shared pointer and kept across relaunches, so the next engine reads a lowered `level`.
// `session` stays 1, which makes a series of relaunches one session, and `hoursInstalled` stays 36
// even when the clock moves.
struct OfferTestPlayer : QVKGameInfoProvider {
    int level = 2, session = 1, hoursInstalled = 36;

    int64_t GetSessionNumber() const override { return session; }
    std::optional<int> GetCurrentLevel() const override { return level; }
    std::optional<int> GetHoursSinceFirstAppStart() const override { return hoursInstalled; }
};

class OfferEngineTest : public GameTest {
protected:
    /// Starts the engine anew on the same store, with offer "a" in the shop.
    void Relaunch(const std::string& membersOfA = {}, const std::string& popups = "{}") {
        engine.emplace(player);
        const std::string offers =
            R"([{"offerId": "a")" + (membersOfA.empty() ? "" : "," + membersOfA) + R"(}, {"offerID": "b"}, {"offerID": "c"}])";
        // Sections go in by position: offers, pop-ups with triggers, shop, home buttons, screen
        // extensions. show_when_inactive keeps an offer on cooldown or at a limit in the list, so
        // that Shelf can read its remaining time.
        engine->Configuration().UpdateConfiguration({offers, popups, R"([{"offer_id": "a", "show_when_inactive": true}])"});
    }
    /// "on", "off", or the minutes for which it is inactive.
    std::string Shelf() {
        const auto items = engine->GetShopOffers();
        if (items.empty()) return "off";
        return items[0].IsInactive() ? ToString((*items[0].InactiveUntil - WallClock::UtcNow()).TotalMinutes()) : "on";
    }
    /// Comes home from a match and shows what is due.
    std::string ComeHome() {
        // The triggers used here name "match" as their source, so it takes both transitions to
        // count one return.
        engine->ReportTransition("match");
        engine->ReportTransition("home");
        std::string shown;
        for (const OfferPopup& popup : engine->GetPopupOffersForCurrentLocation()) {
            engine->RecordPopupShown(popup);
            shown += popup.popup_id;
        }
        return shown.empty() ? "-" : shown;
    }

    std::shared_ptr<OfferTestPlayer> player = std::make_shared<OfferTestPlayer>();
    std::optional<OfferManager> engine;
};

// One passing rule is enough unless match_all_rules is set, and an unknown type alone does not
// hold an offer back. In the gameRound row the count runs 0, 1, 2, 3 against a range of 1 to 2:
// off, on, on, off. "demote" takes level 2 to 1, which a sticky_active rule survives.
TEST_F(OfferEngineTest, OffersFollowRulesLimitsAndCooldownsAcrossRelaunches) {
    // Steps: an action, a number of minutes to wait, or "=" and what the shelf shows.
    const std::pair<std::string, std::string> cases[] = {
        {R"("rules": [{"type": "gameRound", "min_value": "1", "max_value": 2}])", "=off round =on round =on round =off"},
        {R"("rules": [{"type": "levels", "min_value": 3}, {"type": "levels"}])", "=on"},
        {R"("rules": [null, {"type": "levels", "min_value": 3}], "flag": {"match_all_rules": true})", "=off"},
        {R"("rules": [{"type": "unheard_of"}])", "=on"},
        {R"("rules": [{"type": "time_since_last_purchase"}, {"type": "pack_purchase_count", "pack_ids": " , "}])", "=off"},
        {R"("rules": [{"type": "levels", "min_value": 2}])", "=on demote =off"},
        {R"("rules": [{"type": "levels", "min_value": 2, "sticky_active": true}])", "=on demote =on"},
        {R"("limits": [{"type": "purchase_limit", "count": 2, "period": 60}])", "buy =on 10 buy =50 50 =on buy 61 buy buy =60"},
        {R"("limits": [{"type": "purchase_limit", "count": 1, "period": 60, "finish_on_limit": true}])", "buy =off 999 =off"},
        {R"("limits": [{"type": "daily_purchase_limit", "count": 1, "day": " monday "}])", "buy =720 720 =on buy =on"},
        {R"("limits": [{"type": "duration_limit", "time": 3600}])", "=on 59 =on 1 =off"},
        {R"("cooldowns": [{"type": "purchase_cooldown", "cooldown_time": 2, "timeUnit": "hours", "count": 2}])",
         "buy =on buy =120 120 =on"},
        {R"("cooldowns": [{"type": "purchase_cooldown", "cooldown_time": 2147483647, "timeUnit": "hours"}])", "buy =on"},
        {R"("rules": [{"type": "days_since_install", "min_value": 1}],
            "cooldowns": [{"type": "active_delay", "cooldown_time": 13, "timeUnit": "hours"}])",
         "=60 60 =on"},
    };
    // The first purchase_limit row is a sliding window of 60 minutes. Purchases at 0 and 10 fill
    // it, so at 10 there are 50 minutes to wait; at 60 the first drops out and a third is bought;
    // at 121 the window is empty, and two more purchases close it for a full 60.
    for (const auto& [offer, steps] : cases) {
        SCOPED_TRACE(offer);
        Preferences::DeleteAll();
        WallClock::Set(Launch());
        player->level = 2;
        // Of the timed rows, a duration_limit of 3600 seconds is on at minute 59 and off at 60.
        // For active_delay, 36 hours installed is 12 past the one day that the rule asks for, so 1
        // of the 13 hours of delay is left: 60 minutes.
        for (const std::string& step : Split(steps, ' ')) {
            // Relaunching for each step, not once per row, puts a save and a load between an
            // action and the check after it.
            Relaunch(offer);
            if (step == "buy") engine->RecordTransaction("a");
            if (step == "round") engine->TrackEvent("gameRound");
            if (step == "demote") --player->level;
            if (const auto minutes = ParseInt(step)) WallClock::Advance(TimeSpan::FromMinutes(*minutes));
            if (step.starts_with('=')) {
                EXPECT_EQ("=" + Shelf(), step);
            }
        }
    }
}

// Visits fall at seconds 0, 60, 120, 180, 240 and 300. A cooldown_per_popup of 180 lets P back in
// at exactly 180, with Q filling the gap. The activity window of 120 to 180 includes both ends, so
// P takes the third and fourth visits. Without alternating_popups the first eligible id wins.
TEST_F(OfferEngineTest, TriggersFireRotateAndRespectDisplayLimits) {
    // Members of pop-up P; of the trigger; what six returns home, a minute apart, show.
    const std::array<std::string, 3> cases[] = {
        {"", R"("offset_count": 1, "show_every_x": 3,)", "P--P--"},
        {"", R"("show_every_x": 2,)", "-P-P-P"},
        {"", R"("offset_count": 5, "max_popup_count": 3,)", "----PQPQ"},
        {"", R"("alternating_popups": true,)", "PQPQPQ"},
        {"", R"("cooldown_per_popup": {"P": "180"},)", "PQQPQQ"},
        {R"("max_count_session": 2,)", "", "PPQQQQ"},
        {R"("cooldown": 120, "max_count_lifetime": 2,)", "", "PQPQQQ"},
        {R"("min_time_since_active": 120, "max_time_since_active": 180,)", "", "QQPPQQ"},
    };
    // offset_count is the first return that shows, show_every_x the stride: 1 and 3 give returns 1
    // and 4. With max_popup_count one return can show several, so "----PQPQ" has eight characters
    // for six visits.
    for (const auto& [popup, trigger, expected] : cases) {
        Preferences::DeleteAll();
        std::string shown;
        for (int visit = 0; visit < 6; ++visit) {
            // The fragments are pasted in front of fixed members, so one that is not empty has to
            // end in a comma.
            Relaunch({}, R"({"offer_popup": [{)" + popup + R"("popup_id": "P", "offer_id": "a"}, {"popup_id": "Q", "offer_id": "b"}],
                "offer_trigger": [{)" +
                             trigger + R"("trigger_id": "t", "location_source_id": "match", "location_id": "home",
                "popup_ids": ["P", "Q"]}]})");
            shown += ComeHome();
            WallClock::Advance(TimeSpan::FromMinutes(1));
        }
        EXPECT_EQ(shown, expected) << popup << trigger;
    }
}

// Offer a bundles b, c and c. Once b is bought the bundle lists c a single time: owned parts are
// taken out and a repeat counts once. The pop-up stays available while a is unsold.
TEST_F(OfferEngineTest, ABundleSellsWhatIsLeftOfIt) {
    Relaunch(R"("itemsList": [{"type": "offer", "offer_id": "b"}, {"type": "offer", "offer_id": "c"}, {"type": "offer", "offer_id": "c"}])",
             R"({"offer_popup": [{"popup_id": "P", "offer_id": ["a", "b"]}]})");
    engine->RecordTransaction("b");
    const OfferPopup popup = engine->GetPopupById("P").value();
    ASSERT_EQ(popup.offers[0].itemsList.size(), 1u);
    EXPECT_EQ(popup.offers[0].itemsList[0].offer->offerID, "c");
    EXPECT_TRUE(popup.offers[1].IsOwned);
    EXPECT_TRUE(engine->IsPopupAvailable("P"));

    engine->RecordTransaction("a");
    EXPECT_FALSE(engine->IsPopupAvailable("P"));
    // Read from the store itself: b had already left the bundle, so buying a must not count b
    // again.
    EXPECT_EQ(Json::Parse(Preferences::GetString("zrosp_offer_transaction_manager"))["b"]["purchaseCount"].AsInteger(), 1);
}

// Offer a needs level 9 and the player has 2. A button for a alone disappears, while one for a and
// b keeps b.
TEST_F(OfferEngineTest, ButtonsAndExtensionsHoldOnlyEligibleOffers) {
    Relaunch(R"("rules": [{"type": "levels", "min_value": 9}])");
    engine->Configuration().UpdateConfiguration({{{}, {}, {}, R"([{"offer_id": "a"}, {"offer_id": ["a", "b"]}])", R"([
        {"extension_id": "last", "base_screen_id": "s", "offer_id": "b"},
        {"extension_id": "barred", "base_screen_id": "s", "offer_id": "a"},
        {"extension_id": "once", "base_screen_id": "s", "offer_id": "b", "priority": 5, "base_screen_params": "x", "max_count_day": 1}])"}});
    const auto buttons = engine->GetHomeScreenOffers();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(Join(",", buttons[0].offer_id), "b");

    EXPECT_EQ(engine->GetUiExtensionsForScreen("s", {}).size(), 1u);
    const auto extensions = engine->GetUiExtensionsForScreen("s", {"x"});
    ASSERT_EQ(extensions.size(), 2u);
    // Priority 5 puts "once" ahead of "last" in spite of the file order, and this display uses up
    // its max_count_day of 1.
    engine->RecordUiExtensionShown(extensions[0]);
    EXPECT_EQ(engine->GetUiExtensionsForScreen("s", {"x"}).at(0).extension_id, "last");
}

// Four records with x twice make three offers; the later x wins but keeps the earlier place.
// Numbers in strings are read, so "3" gives 3, whereas "a lot" falls back to 0. A lone "Friday"
// becomes a list of one.
TEST_F(OfferEngineTest, LenientReadingTakesWhatItCanAndWarnsOfTheRest) {
    Relaunch();
    engine->Configuration().UpdateConfiguration(
        {R"({"Offer_Items": [
            {"offerID": "x", "priceValue": 1, "itemsList": [{"type": "gem"}]}, {"offerID": "y"}, {"offerID": "x", "priceValue": 2},
            {"offerID": "z", "limits": [{"type": "daily_purchase_limit", "count": "1", "day": "Friday"}]}]})",
         R"({"offer_popup": [{"popup_id": "P", "offer_id": "x", "max_count_day": "3", "min_level": "a lot"}]})",
         {},
         R"([{"offer_id": "x", "timer_before_end": ""}])"});
    const auto offers = engine->GetAllOffers();
    ASSERT_EQ(offers.size(), 3u);
    EXPECT_EQ(offers[0].offerID + ToString(offers[0].priceValue) + offers[1].offerID, "x2y") << "A repeated id keeps its place.";
    EXPECT_TRUE(Logged("item sets neither amount nor dynamic_attribute. offerID=x type=gem")) << "The replaced record is checked too.";
    ASSERT_TRUE(offers[2].limits.at(0));
    EXPECT_EQ(offers[2].limits[0]->day, std::vector<std::string>{"Friday"});
    EXPECT_EQ(offers[2].limits[0]->count, 1);
    const OfferPopup popup = engine->GetPopupById("P").value();
    EXPECT_EQ(popup.max_count_day, 3);
    EXPECT_EQ(popup.min_level, 0);
    EXPECT_FALSE(engine->GetHomeScreenOffers().at(0).timer_before_end.has_value());
    EXPECT_TRUE(engine->GetShopOffers().empty()) << "The shop section kept its earlier entry for offer a, which is gone.";

    // A section with pop-ups alone empties the triggers; popup_ids that are a number read as none.
    engine->Configuration().UpdateConfiguration(
        {{{}, R"({"offer_trigger": [{"trigger_id": "t", "location_id": "home", "popup_ids": 7}]})"}});
    // The new text has triggers but no pop-ups, and P is gone: the two lists are replaced
    // together.
    EXPECT_FALSE(engine->Configuration().GetPopup("P"));
    ASSERT_EQ(engine->Configuration().GetTriggers().size(), 1u);
    EXPECT_TRUE(engine->Configuration().GetTriggers().begin()->second.popup_ids.empty());
    engine->Configuration().UpdateConfiguration({R"({"offers": []})"});
    EXPECT_EQ(engine->GetAllOffers().size(), 3u) << "Without its wrapper key a section keeps what it had.";
}

// The pop-up needs two returns from match; coming home from the shop does not count. By then a is
// on cooldown, and the two ways of asking differ: the location query delivers the pop-up anyway,
// while IsPopupAvailable refuses until the hour is over.
TEST_F(OfferEngineTest, PopUpsAndShopEntriesFollowTheirOwnCountsAndCooldowns) {
    Relaunch(R"("cooldowns": [{"type": "purchase_cooldown", "cooldown_time": 1, "timeUnit": "hours"}])",
             R"({"offer_popup": [{"popup_id": "P", "offer_id": ["a", "b"]}],
                 "offer_trigger": [{"trigger_id": "t", "location_source_id": "match", "location_id": "home", "popup_ids": "P",
                                    "offset_count": 2}]})");
    const std::string twice = R"([{"shopItemId": "1", "offer_id": "b"}, {"shopItemId": "2", "offer_id": "b"}])";
    engine->Configuration().UpdateConfiguration({{{}, {}, twice}});
    ASSERT_EQ(engine->GetShopOffers().size(), 1u);
    EXPECT_EQ(engine->GetShopOffers()[0].shopItemId, "1") << "One entry for one offer.";

    engine->RecordTransaction("a");
    engine->ReportTransition("match");
    engine->ReportTransition("home");
    engine->ReportTransition("shop");
    engine->ReportTransition("home");  // From elsewhere: the trigger's own pair still counts 1.
    EXPECT_TRUE(engine->GetPopupOffersForCurrentLocation().empty());
    engine->ReportTransition("match");
    engine->ReportTransition("home");
    const auto popups = engine->GetPopupOffersForCurrentLocation();
    ASSERT_EQ(popups.size(), 1u) << "An offer on cooldown still goes into a pop-up, which shows when it is due.";
    EXPECT_TRUE(popups[0].offers[0].IsOnCooldown());
    EXPECT_EQ(popups[0].triggerId, "t");
    EXPECT_FALSE(engine->IsPopupAvailable("P")) << "Asked for by name, it waits for the cooldown.";
    WallClock::Advance(TimeSpan::FromMinutes(61));
    EXPECT_TRUE(engine->IsPopupAvailable("P"));
}

// One bad record fails its whole section, and the section keeps what it had. Among the texts are
// nesting 100,000 deep, which could exhaust the stack of a recursive parser, and numbers too large
// for their field, such as 1e300 for a float price.
TEST_F(OfferEngineTest, BrokenFilesKeepTheirSections) {
    Relaunch();
    const std::string broken[] = {
        R"([{"offerID": "x")",          std::string(100'000, '['), "[\"\xff\xfe\"]", "[7]", R"([{"limits": [{"count": 1e30}]}])",
        R"([{"priceValue": "1e300"}])", R"([{"rules": 3}])"};
    for (const std::string& text : broken) {
        // The texts all open with "[", while pop-ups and triggers come as an object, so even the
        // well-formed [7] fails in both sections.
        engine->Configuration().UpdateConfiguration({text, text});
        const std::string errors = TakeErrors();
        EXPECT_TRUE(Contains(errors, "failed to parse section offerSystem_offers.")) << text.substr(0, 40);
        EXPECT_TRUE(Contains(errors, "failed to parse popup/trigger section."));
        EXPECT_EQ(engine->GetAllOffers().size(), 3u);
    }
    engine->Configuration().UpdateConfiguration({{{}, R"({"offer_popup": [{"popup_id": "P"}]})"}});
    engine->Configuration().UpdateConfiguration({{{}, "null"}});
    EXPECT_EQ(TakeErrors(), "OfferConfiguration.UpdatePopupsAndTriggers: failed to parse popup/trigger section.\n")
        << "Said as it is, no more.";
    EXPECT_TRUE(engine->Configuration().GetPopup("P"));
}

// A real folder is opened so that the operating system can refuse the write. The relaunch on the
// reopened folder sees the purchase only if Close managed to save it.
TEST_F(OfferEngineTest, APurchaseThatCannotBeSavedHoldsForTheSessionAndIsSavedWhenTheDiskHasRoom) {
    // Every write of this process fails, as on a full disk, while `full` is set.
    const auto setDiskFull = [](bool full) {
        // Exceeding RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. With the
        // signal ignored, the write returns an error that the engine can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit moves, because an unprivileged process cannot raise a lowered hard
        // limit again.
        limit.rlim_cur = full ? 0 : limit.rlim_max;
        setrlimit(RLIMIT_FSIZE, &limit);
    };
    const std::string oneOnly = R"("limits": [{"type": "purchase_limit", "count": 1}])";
    TemporaryFolder folder;
    Preferences::Open(folder.Path());
    Relaunch(oneOnly);
    // The limit holds for the whole process, log files included, so it spans this one call and is
    // lifted before the checks.
    setDiskFull(true);
    engine->RecordTransaction("a");
    setDiskFull(false);
    EXPECT_TRUE(Contains(TakeErrors(), "could not be saved"));
    EXPECT_EQ(Shelf(), "off") << "The purchase counts for the rest of the session.";

    Preferences::Close();  // Tries the write again on the way out.
    Preferences::Open(folder.Path());
    Relaunch(oneOnly);
    EXPECT_EQ(Shelf(), "off") << "And after a relaunch.";
    Preferences::Close();
}

// Starts through OfferAPI, so the fixture's own `engine` stays empty. Text that breaks off is
// logged as a failure, whereas "null", a null entry and the largest 64-bit time pass without an
// error.
TEST_F(OfferEngineTest, BecomesReadyOnADamagedSaveAndTakesDownloadedFiles) {
    Preferences::SetString("zrosp_offer_event_manager", "{");
    Preferences::SetString("zrosp_offer_rule_manager", "null");
    Preferences::SetString("zrosp_offer_activation_manager", R"({"x": null, "y": {"activatedAtUtcSeconds": 9223372036854775807}})");
    int readyCalls = 0;
    // Added ahead of the counting handler, which must still be called although this one throws.
    OfferAPI::OnReady(Owner::App(), [] { throw std::runtime_error("careless"); });
    OfferAPI::OnReady(Owner::App(), [&] { ++readyCalls; });
    IOfferEngine::Find()->Initialize();
    OfferAPI::Initialize();
    EXPECT_EQ(readyCalls, 1);
    const std::string errors = TakeErrors();
    EXPECT_TRUE(Contains(errors, "OfferEventManager.LoadState: failed to load state."));
    EXPECT_TRUE(Contains(errors, "a subscriber threw an exception. careless"));
    EXPECT_FALSE(Contains(errors, "OfferRuleManager") || Contains(errors, "OfferActivationManager"));

    const auto file = Files::DataFolder() / "offers.json";
    Files::Write(file, R"({"OFFER_ITEMS": [{"offerID": "x"}, {"offerID": "y"}, {}, {"offerID": "x", "priceValue": "1,000.5"}]})");
    // The payload maps a file name to a path and does not carry the offers, so the file has to be
    // written before the event is raised.
    QVKAnalytics::OnRemoteConfigReadyEvent()(
        Json().Set("fileConfig_offers", Json().Set("fileConfig_offerSystem_offers.json", file.string())).Dump());
    const auto offers = OfferAPI::GetAllOffers();
    // Four records leave two offers: {} has no id and is dropped, and the second x replaces the
    // first, with the comma in "1,000.5" read as a thousands separator.
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[0].priceValue, 1000.5f);
    QVKAnalytics::OnRemoteConfigReadyEvent()(R"([{"fileConfig_offers": {}}])");
    EXPECT_TRUE(Logged("OfferManager.ReadRemoteFilesFeature: failed to parse OnRemoteConfigReadyEvent payload. expected an object"));
    EXPECT_EQ(OfferAPI::GetAllOffers().size(), 2u);

    OfferAPI::RecordTransaction("x");
    EXPECT_EQ(EventsNamed("recordTransaction").at(0)["offerId"].AsString(), "x");
}

}  // namespace
}  // namespace Kestrane
