/*
 * Follows text from markup to lines. ParseRichText cuts markup into styled spans, TextLayout
 * shapes them into glyphs and then fits those into a box by wrapping or shrinking, and Text shows
 * the result on a canvas. Fit works on what was shaped last, so a layout has to be shaped first
 * and can then be fitted several times.
 */
#include "Engine/ui/Text.h"
#include "Engine/ui/text/TextLayout.h"
#include "Engine/ui/text/Utf8.h"
#include "Tests/Engine/ui/CanvasTest.h"

namespace Kestrane {
namespace {

TEST(RichTextTest, TagsVanishAndMalformedOnesStayText) {
    // A tag vanishes only if its name and value are both accepted; otherwise every character
    // stays. In "<<b>b><>" just the inner "<b>" goes. Each invalid UTF-8 byte becomes one U+FFFD,
    // while the "(" after a broken lead byte survives.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>x2</b><space=0.4em><sprite=0>", "x2"},
        {R"(<font="Two Words">A <mark=#1E0C61B2><color=#dcfe4b>B</color></mark>)", "A B"},
        {"</color></size></b>stray", "stray"},
        {"1 < 2 > 0 <", "1 < 2 > 0 <"},
        {"<<b>b><>", "<b><>"},
        {"<color=#GG0000><size=-4><size=1e30><size=nan>", "<color=#GG0000><size=-4><size=1e30><size=nan>"},
        {"<sprite name=../../secret>", "<sprite name=../../secret>"},
        {"a\xC3(\xED\xA0\x80\xF0\x9F", "a\uFFFD(\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"é→😀", "é→😀"},
    };
    for (const auto& [markup, plain] : cases) EXPECT_EQ(StripRichText(markup), plain);
}

TEST(RichTextTest, ClosingATagRestoresTheOuterOneAndSpritesHaveTheirOwnTint) {
    const auto spans = ParseRichText("<color=red><size=50%>a<color=black>b</color></size>c<sprite name=gem><sprite color=#000 name=rv>");
    ASSERT_EQ(spans.size(), 5);
    EXPECT_EQ(spans[1].color, Color::Black);
    EXPECT_EQ(spans[1].size.Resolve(40), 20);
    EXPECT_EQ(spans[2].color, spans[0].color);
    EXPECT_EQ(spans[2].size.Resolve(40), 40);
    // This sprite stands inside the red tag and still has no colour: only a colour in its own tag
    // tints it.
    EXPECT_FALSE(spans[3].color);
    EXPECT_EQ(spans[4].sprite, "rv");
    EXPECT_EQ(spans[4].color, Color::Black);
}

class TextLayoutTest : public EngineTest {
protected:
    void Shape(std::string_view markup) { layout.Shape(ParseRichText(markup), {.font = Font::Find("Display"), .size = 100}); }
    // Leaves the layout shaped with this markup, so a test may call Fit right after it.
    float WidthOf(std::string_view markup) { return Shape(markup), layout.Measure(TextLayout::Unbounded).x; }

    // Ends each line with a bar and keeps the blank or newline at which it broke, so the expected
    // strings show where those went.
    std::string Lines() const {
        std::u32string text;
        for (const TextLine& line : layout.Lines()) {
            for (size_t i = line.first; i < line.end; ++i) text += layout.Glyphs()[i].character;
            text += U'|';
        }
        return EncodeUtf8(text);
    }

    TextLayout layout;
};

TEST_F(TextLayoutTest, KernsAndFallsBackToOtherTypefaces) {
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 1);
    Shape("AЖ★");
    // Glyph 0 is a font's sign for a missing character, so none of the three may use it.
    for (const TextGlyph& glyph : layout.Glyphs()) EXPECT_NE(glyph.index, 0);
    EXPECT_NE(layout.Glyphs()[0].face, layout.Glyphs()[1].face);
}

TEST_F(TextLayoutTest, WrapsAtBlanksAndSplitsOnlyAWordThatCannotFit) {
    const float width = WidthOf("HH HH");
    Shape("HH HH H\nH HHHHHH");
    layout.Fit({width, 1000}, true, 1);
    // The blank after "HH HH" hangs over the edge without forcing a break. A least scale of 1
    // forbids shrinking, so the word of six is split after the four letters that fit.
    EXPECT_EQ(Lines(), "HH HH |H\n|H |HHHH|HH|");
}

TEST_F(TextLayoutTest, ShrinksJustEnoughAndNoFurtherThanAllowed) {
    const float width = WidthOf("LEGENDARY");
    layout.Fit({width * 0.7f, 1000}, true, 0.5f);
    EXPECT_EQ(Lines(), "LEGENDARY|");
    // Between 0.689 and 0.701, close to the 0.7 that is needed. Wrapping is allowed here, but
    // shrinking is enough to keep the word whole.
    EXPECT_NEAR(layout.Scale(), 0.695f, 0.006f);
    layout.Fit({width * 0.1f, 1000}, false, 0.5f);
    EXPECT_EQ(layout.Scale(), 0.5f);
}

using TextTest = CanvasTest<>;

TEST_F(TextTest, ANameTooLongEvenAtItsSmallestEndsInAnEllipsisAndComesBackWholeWhenThereIsRoom) {
    Show(R"({"name": "Name", "RectTransform": {"size": [300, 60]},
             "Text": {"text": "WWWWWWWWWWWWWWWW", "size": 42, "shrink": 0.77, "wrap": false, "rich": false, "ellipsis": true}},
            {"name": "Plain", "RectTransform": {"size": [300, 60]}, "Text": {"text": "WWWWWWWWWWWWWWWW", "size": 42, "wrap": false}})");
    Text& name = Named<Text>("Name");
    const std::string shown = name.ShownText();
    ASSERT_TRUE(shown.ends_with("\u2026")) << shown;
    EXPECT_TRUE(shown.starts_with("WWW")) << shown;
    TextLayout whole;
    whole.Shape(ParseRichText(shown), {.font = Font::Find("Display"), .size = 42});
    // The shown text is measured at full size, then scaled: a box of 300 at 0.77 has room for
    // about 390 units.
    EXPECT_LE(whole.Measure(TextLayout::Unbounded).x * 0.77f, 300.5f) << "no wider than its box at its smallest";
    EXPECT_GT(whole.Measure(TextLayout::Unbounded).x * 0.77f, 240) << "no shorter than it must be";
    EXPECT_EQ(Named<Text>("Plain").ShownText(), "WWWWWWWWWWWWWWWW") << "without an ellipsis it only shrinks";

    Named("Name").SetWidth(1000);
    Step();
    // The ellipsis changes only what is shown; the full text is kept and fitted again when the
    // width changes.
    EXPECT_EQ(name.ShownText(), "WWWWWWWWWWWWWWWW");
    name.SetText("Kim");
    Named("Name").SetWidth(300);
    Step();
    EXPECT_EQ(name.ShownText(), "Kim");
}

}  // namespace
}  // namespace Kestrane
