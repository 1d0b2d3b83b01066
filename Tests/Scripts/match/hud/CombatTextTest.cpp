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

// The shot's camera closes in on a body near the screen's left edge; its two numbers stay inside the 32-unit margin of the 1080-wide
// canvas (16 pixels of this 540-wide screen), in the order they popped up in, apart.
TEST_F(CombatTextTest, ARowOfNumbersPushedAgainstAnEdgeStaysInsideInItsOrder) {
    const float margin = 32.f / 1080;
    CombatTextManager::Show({-1.1f, 0, 8}, "41", true);
    CombatTextManager::Show({-1.09f, 0.02f, 8}, "32", true);
    RunFrames(1);
    const bool thirtyTwoLeft = LettersOf("32").x < LettersOf("41").x;
    for (int frame = 0; frame < 40; ++frame) {
        camera.fieldOfView = std::max(24.f, camera.fieldOfView - 0.5f);
        RunFrames(1);
        const Rect first = LettersOf("41"), second = LettersOf("32");
        const Rect& left = thirtyTwoLeft ? second : first;
        const Rect& right = thirtyTwoLeft ? first : second;
        ASSERT_GT(second.width, 0) << frame;
        EXPECT_GE(left.x, margin - 0.002f) << frame;
        EXPECT_LE(right.Max().x, 1 - margin + 0.002f) << frame;
        EXPECT_LT(left.Max().x, right.x) << frame << ": apart and in their order";
    }
}

// Three numbers of one spot through a strong scope: too wide for one row, they keep apart and in their order, and run off both
// sides alike.
TEST_F(CombatTextTest, ARowTooWideForTheScreenStaysApartAroundItsMiddle) {
    camera.fieldOfView = 6;
    for (const char* number : {"41", "32", "27"}) CombatTextManager::Show({-0.2f, 0, 8}, number, true);
    std::vector<Rect> before;
    for (float seconds : {0.05f, 0.3f, 0.6f}) {
        RunSeconds(seconds);
        std::vector<Rect> row{LettersOf("41"), LettersOf("32"), LettersOf("27")};
        std::ranges::sort(row, {}, [](const Rect& r) { return r.x; });
        ASSERT_GT(row.back().Max().x - row.front().x, 1) << seconds << ": too wide";
        EXPECT_LT(row[0].Max().x, row[1].x) << seconds;
        EXPECT_LT(row[1].Max().x, row[2].x) << seconds;
        EXPECT_NEAR((row.front().x + row.back().Max().x) / 2, 0.5f, 0.01f) << seconds;
    }
}

}  // namespace
}  // namespace Kestrane
