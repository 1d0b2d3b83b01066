/*
 * Checks the selected skin on the player's body in the game scene and in the skin shop's grid. The
 * first test compares the torso's mesh with the one loaded from the skin's model, across a
 * selection and a relaunch. The second reads the rectangles of the interface and works out from
 * them where cards are cut.
 */
#include <algorithm>
#include <array>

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
    // Nothing is selected after this launch, so the skin has to come from what was stored before
    // it.
    start();
    EXPECT_TRUE(wears("Scout"));
}

TEST_F(SkinFlowTest, TheGridOpensOnTheWornSkinWithNoRowCutAtItsTop) {
    Launch();  // The starting skin comes late in the catalogue, so the grid scrolls to its end.
    Do("home");
    Do("tap SkinsTab");
    Do("wait 1.5");
    std::vector<std::array<int64_t, 4>> cards;
    std::array<int64_t, 4> grid{};
    const Json answer = Do("ui");
    for (const Json& element : answer["elements"].Items()) {
        const std::string path = element["path"].AsString();
        std::array<int64_t, 4> rect{};
        for (int i = 0; i < 4; ++i) rect[i] = element["rect"].Items()[i].AsInteger();
        if (path.ends_with("/Shelf/Grid")) grid = rect;
        if (path.ends_with("/SkinCard/Fold")) cards.push_back(rect);  // As much of a card as the grid shows.
    }
    ASSERT_GT(grid[3], 0);
    ASSERT_FALSE(cards.empty());
    // The tallest card in sight stands for an uncut one, which needs at least one card to be shown
    // whole.
    const int64_t whole = std::ranges::max(cards, {}, [](const auto& card) { return card[3]; })[3];
    for (const auto& [x, y, width, height] : cards) {
        if (height >= whole - 1) continue;
        // In a grid from y 100 to 900, a shortened card that ends at 899 passes, while one that
        // ends at 220 was cut at the top and fails.
        EXPECT_GE(y + height, grid[1] + grid[3] - 2) << "a card cut short anywhere but at the grid's foot, at y " << y;
    }
}

}  // namespace
}  // namespace Kestrane
