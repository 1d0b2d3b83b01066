#include "Engine/ui/UIEffect.h"
#include "Scripts/match/hud/ShotInfo.h"
#include "Tests/support/GameTest.h"

namespace Kestrane {
namespace {

struct ShotInfoTest : GameTest {
    /// The most that the icon smears while the banner comes in.
    float StrongestSmear(BodyPart zone) {
        auto& banner = Spawn<ShotInfo>(R"({"use": "Templates/Hud/Banner"})", &canvas);
        banner.Init();
        banner.Show(zone, false, false, BoosterType::None);
        float strongest = 0;
        for (int frame = 0; frame < 90; ++frame) {
            RunFrames();
            strongest = std::max(strongest, banner.Object().GetComponentInChildren<UIEffect>()->Blur());
        }
        return strongest;
    }

    SceneObject& canvas = Spawn(R"({"Canvas": {}})");
};

// Half a canvas unit is a fraction of a pixel on a phone: the head hit's icon would come in as sharp as any other.
TEST_F(ShotInfoTest, AHeadHitSmearsTheIconForAllToSee) {
    EXPECT_GE(StrongestSmear(BodyPart::Head), 8);
    EXPECT_EQ(StrongestSmear(BodyPart::Legs), 0);
}

}  // namespace
}  // namespace Kestrane
