// A skin from the skin shop's 3D preview to the next duel, by touches.
#include "Engine/render/MeshRenderer.h"
#include "Engine/scene/Scenes.h"
#include "Scripts/match/flow/GameManager.h"
#include "Tests/flows/FlowTest.h"

namespace Kestrane {
namespace {

using SkinPurchaseTest = FlowTest;

/// The meshes that dress a character, by the part of the body that shows them.
std::map<std::string, const Mesh*> Dress(std::string_view character) {
    std::map<std::string, const Mesh*> meshes;
    for (SceneObject* part : Scenes::World().Find(character)->Children()) {
        const auto* renderer = part->GetComponent<MeshRenderer>();
        if (renderer && part->IsActiveSelf() && renderer->GetMesh()) meshes[part->Name()] = renderer->GetMesh().Get();
    }
    return meshes;
}

TEST_F(SkinPurchaseTest, APreviewedSkinIsBoughtWornAtOnceAndInTheNextDuel) {
    options.stored["trophies"] = 3000;
    options.stored["money"] = 60'000;
    Launch();
    Do("home");
    const auto before = Dress("PlayerBody");
    Do("tap SkinsTab");
    Do("wait 1");
    Do("tap 50000");  // The dearest skin.
    Do("until text Empress 2");
    Do("wait 1");
    const auto previewed = Dress("PreviewCharacter");
    EXPECT_NE(previewed, before);
    EXPECT_EQ(Dress("PlayerBody"), before) << "a preview is not worn yet";

    Do("tap Buy");
    Do("wait 1");
    EXPECT_EQ(Do("state")["money"], Json(10'000));
    Do("until text Selected 2");  // What is bought is worn at once.
    Do("tap HomeTab");
    Do("until tappable Play 5");
    Do("tap Play");
    Do("until tappable IntroPlay 5");  // The arena's new cover is introduced first.
    Do("tap IntroPlay");
    const GameManager& game = *FindInScenes<GameManager>();
    Player().WaitUntil([&] { return game.State() == GameState::Aiming || game.State() == GameState::Hiding; }, "the duel");
    EXPECT_EQ(Dress("PlayerBody"), previewed);
}

}  // namespace
}  // namespace Kestrane
