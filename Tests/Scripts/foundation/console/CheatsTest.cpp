/*
 * Registers cheats for an owner, then runs them by label or reads them as rows. Arguments arrive
 * as text, are parsed to the command's types and reach the callback only if that works.
 */
#include "Scripts/foundation/console/Cheats.h"

#include "Scripts/foundation/types/CurrencyType.h"
#include "Tests/support/GameTest.h"

namespace Kestrane {
namespace {

class CheatsTest : public GameTest {
protected:
    static bool Run(std::string_view label, const std::vector<std::string>& arguments) {
        // The label must be registered, as the result is used without a check.
        return Cheats::Find("general", label)->Run(arguments);
    }

    Tracked service;
};

TEST_F(CheatsTest, CommandsRunOnlyWithArgumentsThatParse) {
    std::string ran;
    Cheats(service, CheatSource::Console)
        .Command<float>("Forward", "hours", [&](float hours) { ran += Format("{0} ", hours); })
        .Command<CurrencyType, int>("Add", "amount", [&](CurrencyType type, int amount) { ran += Format("{0}{1} ", type, amount); })
        .Command("Break", [] { throw std::runtime_error("broken"); });
    // Labels match whatever their case, and so do currency names below, where a number such as 7
    // for Trophy works too.
    EXPECT_TRUE(Run("forward", {"1.5"}));
    EXPECT_FALSE(Run("Forward", {"1,5"}));
    EXPECT_FALSE(Run("Forward", {}));
    EXPECT_TRUE(Run("Add", {"gem", "3"}));
    EXPECT_TRUE(Run("Add", {"7", "4"}));
    // The exception must not escape; Run reports it as failure.
    EXPECT_FALSE(Run("Break", {}));
    EXPECT_EQ(ran, "1.5 Gem3 Trophy4 ");
    EXPECT_TRUE(Logged("[CheatConsole] Could not parse '1,5' as float for Forward"));
    EXPECT_NE(TakeErrors(), "");
}

TEST_F(CheatsTest, RowsAreOrderedBySourceAndEndWithTheirOwner) {
    bool on = false;
    auto passing = std::make_unique<Tracked>();
    // Registered first but shown second, since the source decides the order.
    Cheats(*passing, CheatSource::MenuQueue).Info("Streak", [] { return 3; });
    Cheats(service, CheatSource::Console)
        .Toggle(
            "Aim", [&] { return on; }, [&](bool value) { on = value; });
    const std::vector<CheatRow> rows = Cheats::Rows();
    rows.at(0).Run();
    EXPECT_EQ(rows.at(0).Caption() + ", " + rows.at(1).Caption(), "Aim: ON, Streak: 3");
    passing.reset();
    EXPECT_EQ(Cheats::Rows().size(), 1u);
    // The row copied earlier outlives its owner and must read as null.
    EXPECT_EQ(rows[1].Caption(), "Streak: null");
}

}  // namespace
}  // namespace Kestrane
