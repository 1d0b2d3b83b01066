/*
 * Spawns interface widgets from JSON under a canvas and checks what they show or build. The flying
 * icons and the badge are followed through time, since their animations can be cut off or
 * overtaken by later calls. The tab, the scaler and the grid are checked by their geometry, and
 * the screenshot handler by the path it reports.
 */
#include "Engine/ui/Image.h"
#include "Engine/ui/Layouts.h"
#include "Engine/ui/Text.h"
#include "Scripts/foundation/behaviours/DeveloperTools.h"
#include "Scripts/foundation/widgets/FolderTabGraphic.h"
#include "Scripts/foundation/widgets/NotificationDisplay.h"
#include "Scripts/foundation/widgets/ResourceUIAnimator.h"
#include "Tests/support/GameTest.h"

namespace Kestrane {
namespace {

// Reports one letter from the start, so a badge bound to it has a count to show at once.
struct Mailbox : Tracked, INotificationProvider {
    int letters = 1;
    bool HasNotifications(int& amount) override { return (amount = letters) > 0; }
};

struct WidgetsTest : GameTest {
    SceneObject& canvas = Spawn(R"({"Canvas": {}, "PoolInstaller": {}})");
};

TEST_F(WidgetsTest, AFlyInCallsBackOnItsFirstIconAndAlwaysPutsItsIconsAway) {
    auto& animator = Spawn<ResourceUIAnimator>(
        R"({"ResourceUIAnimator": {"poolConfig": "Config/Pools/FlyingMoney", "holder": ".", "target": "."}})", &canvas);
    const auto flying = [&] { return animator.Object().GetComponentsInChildren<Image>().size(); };
    int landed = 0, ended = 0;
    // 35 icons are asked for but 20 fly. The second call has no icons: it ends without calling
    // back, so landed stays at 1.
    animator.FlyResourcesFrom({100, 100}, 35, [&] { ++landed; }).OnKill([&] { ++ended; });
    animator.FlyResourcesFrom({100, 100}, 0, [&] { ++landed; }).OnKill([&] { ++ended; });
    EXPECT_EQ(flying(), 20u);
    // By now the first icon has landed, but the flight has not ended; the one end counted belongs
    // to the empty call.
    RunSeconds(1.55);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(ended, 1);
    RunSeconds(0.5);
    EXPECT_EQ(flying(), 0u);

    // Killing a flight at once still puts its icons away and runs OnKill, but the landing callback
    // is not called. It is the third end after the two above.
    animator.FlyResourcesFrom({100, 100}, 5, [&] { ++landed; }).OnKill([&] { ++ended; }).Kill();
    EXPECT_EQ(flying(), 0u);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(ended, 3);
}

TEST_F(WidgetsTest, ABadgeKeepsACountThatArrivesWhileItPopsOut) {
    auto& badge = Spawn<NotificationDisplay>(R"({"use": "UI/Widgets/Notification"})", &canvas);
    const auto shown = [&] {
        const Text* label = badge.Object().GetComponentInChildren<Text>();
        return label ? label->GetText() : "nothing";
    };
    EXPECT_EQ(shown(), "nothing");
    Mailbox mailbox;
    badge.BindNotificationProvider(mailbox);
    // Binding asks the provider for its amount and shows it as a number, while the same 1
    // announced through OnNotificationAvailable shows as "!".
    EXPECT_EQ(shown(), "1");
    mailbox.OnNotificationAvailable(1);
    EXPECT_EQ(shown(), "!");
    mailbox.OnNotificationAvailable(0);
    // The badge is still popping out after 0.2 seconds when the 5 arrives. If the end of that
    // animation were left to run, it would hide the new count.
    RunSeconds(0.2);
    mailbox.OnNotificationAvailable(5);
    RunSeconds(1);
    EXPECT_EQ(shown(), "5");
    mailbox.OnNotificationAvailable(0);
    RunSeconds(1);
    EXPECT_EQ(shown(), "nothing");
}

TEST_F(WidgetsTest, AFolderTabRunsItsBorderRoundTheOutline) {
    auto& tab = Spawn<FolderTabGraphic>(R"({"FolderTabGraphic": {}})", &canvas);
    const auto plain = tab.BuildShape({0, 0, 200, 100});
    ASSERT_EQ(plain.vertices.size(), 6u);
    // In a rectangle of 200 by 100 the texture position follows the vertex: 80 / 200 = 0.4 and 60
    // / 100 = 0.6.
    EXPECT_LT(glm::distance(plain.vertices[3].position, Vec2(80, 60)), 1e-3f);
    EXPECT_LT(glm::distance(plain.vertices[3].uv, Vec2(0.4f, 0.6f)), 1e-5f);

    Assets::AddFile("Bordered.svg", R"(<svg width="64" height="64" data-border="10 10 10 10"></svg>)");
    tab.SetSprite(Asset<Sprite>::Load("Bordered"));
    const auto bordered = tab.BuildShape({0, 0, 200, 100});
    // The counts fit an outline of 14 points: three rings make 42 vertices, 14 border quads make
    // 28 triangles, and the middle takes 14 - 2 = 12. Vertex 14 starts the second ring, moved in
    // by the border of 10.
    EXPECT_EQ(bordered.vertices.size(), 42u);
    EXPECT_EQ(bordered.triangles.size(), 3u * (28 + 12));
    EXPECT_EQ(bordered.vertices[14].position, Vec2(10, 10));
    // A rectangle without width gives an empty shape.
    EXPECT_TRUE(tab.BuildShape({0, 0, 0, 100}).vertices.empty());
}

TEST_F(WidgetsTest, ScalerAndGridFillTheirRoom) {
    SceneObject& scaled = Spawn(R"({"RectTransformScaler": {}})", &canvas);
    auto& grid = Spawn<GridLayout>(
        R"({"RectTransform": {"size": 330}, "GridLayout": {"columns": 3, "spacing": 15}, "ResponsiveGridFixedColumns": {}})", &canvas);
    RunFrames();
    EXPECT_NEAR(scaled.LocalScale().x, 0.5625f, 1e-4f);
    // At a scale of 0.5625 the rectangle needs 1 / 0.5625 = 1.7778 times the room to fill it. Half
    // of that on either side of the centre puts the upper anchor at 0.5 + 0.8889.
    EXPECT_NEAR(RectTransform::Of(scaled).AnchorMax().x, 1.3889f, 1e-4f);
    // Two gaps of 15 leave 300 of the 330, which is 100 for each of the three columns.
    EXPECT_EQ(grid.CellSize(), Vec2(100));
}

TEST_F(WidgetsTest, AScreenshotPathLosesOnlyALeadingAssetsFolder) {
    EXPECT_EQ(Spawn<ScreenshotHandler>(R"({"ScreenshotHandler": {"_savePath": "Assets/Icons"}})").SavePath(), "Icons");
    EXPECT_EQ(Spawn<ScreenshotHandler>(R"({"ScreenshotHandler": {"_savePath": "Art"}})").SavePath(), "Art");
}

}  // namespace
}  // namespace Kestrane
