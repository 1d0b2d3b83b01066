#include "Engine/render/Camera.h"
#include "Engine/ui/Text.h"
#include "Scripts/match/hud/CombatText.h"
#include "Tests/support/GameTest.h"

namespace Kestrane {
namespace {

struct CombatTextTest : GameTest {
    /// The number's letters on the screen, as shares of its width and height from the bottom left.
    Rect LettersOf(const std::string& number) {
        Text* label = nullptr;
        texts.ForEachInTree([&](SceneObject& object) {
            if (Text* text = object.GetComponent<Text>(); text && text->GetText() == number) label = text;
        });
        if (!label) return {};
        const Rect rect = label->Rectangle().LaidOutRect();
        const Vec2 half = Vec2(label->PreferredWidth(), label->FontSize() * 0.72f) / 2.0f;
        const auto onScreen = [&](Vec2 local) {
            return Vec2(camera.WorldToScreenPoint(label->Object().TransformPoint(Vec3(local, 0)))) / camera.OutputSize();
        };
        return Rect::FromMinMax(onScreen(rect.Center() - half), onScreen(rect.Center() + half));
    }

    Camera& camera = Spawn<Camera>(R"({"Camera": {"fieldOfView": 40}})");
    SceneObject& texts = Spawn(R"({"CombatTextManager": {"_template": "Templates/Match/CombatText"}})");
};

// The hit banner takes the top 29 % of the screen, as the template says.
TEST_F(CombatTextTest, NumbersRiseNoHigherThanTheHitBannerAndTwoOfOneShotStandApart) {
    const float line = 1 - 0.29f;
    CombatTextManager::Show({0, 2.4f, 8}, "12", true);  // Behind the banner from the start.
    CombatTextManager::Show({-1.5f, -1.5f, 8}, "7", true);
    RunSeconds(0.1f);
    EXPECT_NEAR(LettersOf("12").Max().y, line, 0.01f);
    RunSeconds(0.6f);
    EXPECT_NEAR(LettersOf("12").Max().y, line, 0.01f) << "risen";
    EXPECT_LT(LettersOf("7").Max().y, line - 0.05f) << "low on the screen, where it was";

    // A body hit and a barrel's blast at almost one place, seen through a scope, where a number is wider than the step aside that
    // a second one takes as it pops up.
    camera.fieldOfView = 15;
    CombatTextManager::Show({0.1f, 0, 8}, "41", true);
    CombatTextManager::Show({0.11f, 0.02f, 8}, "32", true);
    for (float seconds : {0.05f, 0.3f, 0.6f}) {
        RunSeconds(seconds);
        EXPECT_FALSE(LettersOf("41").Overlaps(LettersOf("32"))) << seconds;
        EXPECT_GT(LettersOf("32").width, 0.05f) << "still shown";
    }
}

}  // namespace
}  // namespace Kestrane
