/*
 * Reads and writes sample records through their `Describe` methods in three forms: stored,
 * authored and remote. The same fields behave differently by form: authored text rejects unknown
 * names, while remote text is read leniently but cannot set fields marked `NotRemote`. Errors are
 * compared as text, since they must lead an author to the faulty place.
 */
#include "Engine/core/Fields.h"

#include <gtest/gtest.h>

namespace Kestrane {

// `Lead` follows 5 and is 6, so that number and position in the list differ.
KESTRANE_ENUM(SampleMetal, Tin, Gold = 5, Lead);
KESTRANE_FLAGS(SampleSides, None = 0, Left = 1, Right = 2);

namespace {

struct Coin {
    SampleMetal metal = SampleMetal::Tin;
    float weight = 0.1f;
    void Describe(Fields& fields) { fields("metal", metal)("weight", weight); }
};

// The defaults are not empty, so a test can tell a field left alone from one that was cleared or
// replaced.
struct Purse {
    int64_t ticks = 0;
    int secret = 7;
    std::vector<Coin> coins{{}};
    std::optional<int> limit = 3;
    OrderedMap<SampleMetal, bool> seen;
    void Describe(Fields& fields) { fields("ticks", ticks)("secret", secret, NotRemote)("coins", coins)("limit", limit)("seen", seen); }
};

std::string ErrorOf(std::string_view text, JsonForm form) {
    try {
        FromJson<Purse>(Json::Parse(text), form);
    } catch (const JsonError& error) {
        return error.what();
    }
    return "no error";
}

TEST(Fields, StoredRecordsAreCompactOrderedAndExact) {
    // The tick count is beyond 2^53 and would lose its last digit if it passed through a double.
    const Purse purse{.ticks = 639000000000000001, .coins = {{SampleMetal::Lead}}, .seen = {{SampleMetal::Gold, true}}};
    const std::string text = ToJson(purse).Dump();
    // An enum is stored as its number when it is a value, but by name when it is a map key.
    EXPECT_EQ(text, R"({"ticks":639000000000000001,"secret":7,"coins":[{"metal":6,"weight":0.1}],"limit":3,"seen":{"Gold":true}})");
    EXPECT_EQ(ToJson(FromJson<Purse>(Json::Parse(text))).Dump(), text);
    // An unknown field is skipped, and null keeps the default list of one coin.
    EXPECT_EQ(FromJson<Purse>(Json::Parse(R"({"retired":1,"coins":null})")).coins.size(), 1u);
}

TEST(Fields, RemotePayloadsAreLenientButSetOnlyMarkedFields) {
    // Begins with a UTF-8 byte order mark. Names match in any case, a number may be quoted, and
    // null clears an optional field.
    const auto text =
        "\xEF\xBB\xBF"
        R"({"TICKS":"12","secret":1,"Coins":[{"metal":"gold"},{"metal":6}],"limit":null})";
    const Purse purse = FromJson<Purse>(Json::Parse(text), JsonForm::Remote);
    EXPECT_EQ(purse.ticks, 12);
    EXPECT_EQ(purse.secret, 7);
    ASSERT_EQ(purse.coins.size(), 2u);
    EXPECT_EQ(purse.coins[0].metal, SampleMetal::Gold);
    EXPECT_EQ(purse.coins[1].metal, SampleMetal::Lead);
    EXPECT_FALSE(purse.limit);
}

TEST(Fields, ErrorsNameThePlace) {
    EXPECT_EQ(ErrorOf(R"({"coins":[{},{"wieght":1}]})", JsonForm::Authored), "coins[1]: unknown field \"wieght\"");
    EXPECT_EQ(ErrorOf(R"({"coins":[{"metal":"Zinc"}]})", JsonForm::Remote), "coins[0].metal: \"Zinc\" is none of Tin, Gold, Lead");
    EXPECT_EQ(ErrorOf(R"({"secret":99999999999})", JsonForm::Stored), "secret: 99999999999 is out of range");
    EXPECT_EQ(ErrorOf(R"({"ticks":[]})", JsonForm::Stored), "ticks: expected an integer, found a list");
    // The depth limit turns hostile nesting into an error before it can exhaust the stack.
    EXPECT_EQ(ErrorOf(std::string(100000, '['), JsonForm::Remote), "nested deeper than 64 levels");
    EXPECT_NE(ErrorOf("{\n\"ticks\": }", JsonForm::Stored).find("line 2"), std::string::npos);
}

TEST(Enum, FlagsKnowTheirNames) {
    EXPECT_EQ(EnumName(SampleSides::Left | SampleSides::Right), "Left, Right");
    // A bit without a name is written as its number.
    EXPECT_EQ(EnumName(SampleSides(8)), "8");
    EXPECT_EQ(ParseEnum<SampleSides>("right | Left"), SampleSides::Left | SampleSides::Right);
    EXPECT_FALSE(ParseEnum<SampleMetal>(""));
}

}  // namespace
}  // namespace Kestrane
