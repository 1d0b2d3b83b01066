/*
 * Runs tables of values through number formatting, placeholders and the string helpers. The
 * expected texts pin down rounding, precision and what happens to malformed input, which
 * user-visible text and parsed data depend on.
 */
#include "Engine/core/Format.h"

#include <gtest/gtest.h>

#include <limits>

namespace Kestrane {

// Halves round away from zero, judged by the decimal digits as written: 2.675 gives 2.68 although
// the nearest double lies slightly below it. A result that rounds to zero loses its minus sign,
// and `#` drops a digit that is not needed.
TEST(Format, NumberPatterns) {
    const struct {
        double value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {0.1, "", "0.1"},          {-1500, "", "-1500"},    {0, "", "0"},
        {0.0001, "", "0.0001"},    {0.00001, "", "1E-05"},  {1.5e20, "", "1.5E+20"},
        {2.5, "F0", "3"},          {-2.5, "0", "-3"},       {2.675, "F2", "2.68"},
        {9.996, "F2", "10.00"},    {0.5, "F0", "1"},        {0.05, "F0", "0"},
        {-0.004, "F2", "0.00"},    {0.005, "0.00", "0.01"}, {12, "0.#", "12"},
        {1.25, "0.#", "1.3"},      {0.04, "0.#", "0"},      {1.5, "0.0##", "1.5"},
        {0.5, "#.#", ".5"},        {999.5, "#,0", "1,000"}, {-1234567, "#,0", "-1,234,567"},
        {123456, "N0", "123,456"}, {7, "00", "07"},         {0.256, "0%", "26%"},
        {1.5, "x0.0", "x1.5"},     {2.04, "0.#K", "2K"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToString(c.value, c.pattern), c.text) << c.value << " as " << c.pattern;
}

TEST(Format, EachTypeKeepsItsOwnPrecision) {
    EXPECT_EQ(ToString(0.1f), "0.1");
    // As a double this float is about 1.14999998 and would round to 1.1; its own shortest form,
    // 1.15, gives 1.2.
    EXPECT_EQ(ToString(1.15f, "0.#"), "1.2");
    // The lowest value has no positive counterpart in its type, so it cannot be written by
    // negating it first.
    EXPECT_EQ(ToString(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(ToString(std::numeric_limits<float>::quiet_NaN(), "F1"), "NaN");
    // Padding counts digits, not the sign.
    EXPECT_EQ(Format("{0:D2} {1:D3} {2:X2}", 5, -42, 11), "05 -042 0B");
}

TEST(Format, Placeholders) {
    EXPECT_EQ(Format("{1} {0:F3}s {1} {2}", 1.5f, "go", true), "go 1.500s go True");
    EXPECT_EQ(Format("{{{0}}} [{0,3}] [{0,-3}]", 7), "{7} [  7] [7  ]");
    // A placeholder without an argument, with a name or without its closing brace stays in the
    // text as it stands.
    EXPECT_EQ(Format("{1} {name} {0", 7), "{1} {name} {0");
    EXPECT_EQ(Join(", ", std::vector{1, 2, 3}), "1, 2, 3");
}

TEST(Strings, NumbersAreReadWholeOrNotAtAll) {
    EXPECT_EQ(ParseInt(" +5\r"), 5);
    EXPECT_EQ(ParseInt64("-9000000000"), -9000000000);
    EXPECT_EQ(ParseFloat(" -1.5e2 "), -150.f);
    EXPECT_EQ(ParseFloat(".5"), 0.5f);
    // Surrounding white space is accepted, but a remainder such as `x`, a separator or a value too
    // large for the type rejects the whole text.
    for (const char* text : {"", "+", "+-1", "1.0", "1,000", "5x", "9000000000"}) EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"", "1,5", "nan", "inf", "1e99", "0x10"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(Strings, SplitReplaceAndCut) {
    using Texts = std::vector<std::string>;
    EXPECT_EQ(Split(",a,,b,", ','), (Texts{"", "a", "", "b", ""}));
    EXPECT_EQ(Split(",a,,b,", ',', EmptyPieces::Drop), (Texts{"a", "b"}));
    // Inserted text is not searched again, or replacing a by aa would never end.
    EXPECT_EQ(ReplaceAll("aXaa", "a", "aa"), "aaXaaaa");
    EXPECT_EQ(FirstCharacters("Zoë Ré", 3), "Zoë");
    // Characters are counted, not bytes: ë takes more than one byte in UTF-8.
    EXPECT_EQ(CharacterCount("Zoë"), 3);
}

}  // namespace Kestrane
