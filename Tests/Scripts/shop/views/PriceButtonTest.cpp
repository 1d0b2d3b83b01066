/*
 * Builds one button from scene JSON, drives it through its price setters and checks the background
 * sprite, its tint, and the label's text, colour and size after each call. The table of cases runs
 * from top to bottom on that same button, so each row also checks that nothing lingers from the
 * row before it.
 */
#include "Scripts/shop/views/PriceButton.h"

#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "Tests/support/GameTest.h"

namespace Kestrane {
namespace {

struct PriceButtonTest : GameTest {};

// Each state has its own background and look; a template sets what it changes and the rest keeps the button's defaults.
TEST_F(PriceButtonTest, EachStateTakesItsBackgroundAndItsLookFromTheFields) {
    // There is no look here for the free state, so its black text at size 40 must come from the
    // defaults. The countdown's look gives only size 44, which leaves its grey text and 0.4 tint
    // to the defaults as well.
    SceneObject& root = Spawn(R"({"Canvas": {}, "children": [{"name": "Buy", "Image": {}, "children": [{"name": "Price", "Text": {}}],
      "PriceButton": {"background": ".", "priceText": "Price", "paySprite": "UI/ButtonGreen", "freeSprite": "UI/ButtonPurple",
                      "freeInSprite": "UI/ButtonNavy", "payLook": {"textColor": "#FFFFFF", "textSize": 56}, "freeInLook": {"textSize": 44}}}]})");
    PriceButton& button = *root.Find("Buy")->GetComponent<PriceButton>();
    const Image& background = *root.Find("Buy")->GetComponent<Image>();
    const Text& price = *root.Find("Buy/Price")->GetComponent<Text>();
    const Color grey{0.85f, 0.85f, 0.85f, 1};

    // The plain price comes last on purpose: it follows the countdown and must bring back the
    // white tint and size 56.
    const struct {
        std::function<void()> set;
        const char *sprite, *text;
        Color backgroundColor, textColor;
        float size;
    } cases[] = {
        {[&] { button.SetCashPrice(1200); }, "UI/ButtonGreen", "<sprite name=money>1200", Color::White, Color::White, 56},
        {[&] { button.SetGemPrice(60); }, "UI/ButtonGreen", "<sprite name=gem>60", Color::White, Color::White, 56},
        {[&] { button.SetFree(true); }, "UI/ButtonPurple", "<sprite name=rv>", Color::White, Color::Black, 40},
        {[&] { button.SetFree(false); }, "UI/ButtonPurple", "FREE <sprite name=rv>", Color::White, Color::Black, 40},
        {[&] { button.SetFreeIn("2m 05s"); },
         "UI/ButtonNavy",
         "<sprite name=timer> <color=#e0fe55>Free in</color> 2m 05s",
         {0, 0, 0, 0.4f},
         grey,
         44},
        {[&] { button.SetPrice("FREE"); }, "UI/ButtonGreen", "FREE", Color::White, Color::White, 56},
    };
    for (const auto& [set, sprite, text, backgroundColor, textColor, size] : cases) {
        set();
        // The expected text doubles as the failure message, since it tells the rows apart.
        EXPECT_EQ(background.GetSprite(), Asset<Sprite>::Load(sprite)) << text;
        EXPECT_EQ(background.GetColor(), backgroundColor) << text;
        EXPECT_EQ(price.GetText(), text);
        EXPECT_EQ(price.GetColor(), textColor) << text;
        EXPECT_EQ(price.FontSize(), size) << text;
    }
}

}  // namespace
}  // namespace Kestrane
