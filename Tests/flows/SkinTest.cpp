#include "Engine/render/MeshRenderer.h"
#include "Engine/scene/Scenes.h"
#include "Scripts/progression/skins/SkinsDatabase.h"
#include "Tests/flows/FlowTest.h"

namespace Kestrane {
namespace {

using SkinFlowTest = FlowTest;

TEST_F(SkinFlowTest, ThePlayersBodyWearsTheSelectedSkinAlsoAfterARelaunch) {
    const auto start = [this] {
        Launch();
        Player().WaitUntil([] { return Scenes::Find("Game") != nullptr; }, "the game scene", 30);
        Player().Wait(0.5);
    };
    const auto wears = [](const std::string& skin) {
        const auto& torso = *Scenes::World().Find("PlayerBody/torso")->GetComponent<MeshRenderer>();
        return torso.GetMesh() == Asset<Mesh>::Load("Models/Characters/Skins/" + skin + ".glb#torso");
    };
    start();
    EXPECT_TRUE(wears("Rookie"));
    SkinsDatabase::Data().GetOr(0, {})->Select();
    EXPECT_TRUE(wears("Scout"));
    start();
    EXPECT_TRUE(wears("Scout"));
}

}  // namespace
}  // namespace Kestrane
