/*
 * Shows the button from its template on a test canvas, taps it and counts what OnButtonClicked
 * reports while the button is switched off and on again.
 */
#include "Engine/ui/Image.h"
#include "Scripts/shop/popups/HomeScreenOfferButton.h"
#include "Tests/Engine/ui/CanvasTest.h"
#include "Tests/support/GameTest.h"

namespace Kestrane {
namespace {

class HomeScreenOfferButtonTest : public CanvasTest<GameTest> {};

TEST_F(HomeScreenOfferButtonTest, ReportsTapsOnlyWhileInteractableAndDimsItsIconMeanwhile) {
    Show(R"({"name": "Offer", "use": "Templates/Shop/HomeOfferButton"})");
    auto& button = Named<HomeScreenOfferButton>("Offer");
    int clicks = 0;
    button.OnButtonClicked.Subscribe(Owner::App(), [&] { ++clicks; });
    const auto iconAlpha = [&] { return Named<Image>("Icon").Alpha(); };

    Tap({0, 0});
    EXPECT_EQ(clicks, 1);

    // Switched off, the same tap must leave the count at 1, and the icon drops to half opacity
    // until the button is switched on.
    button.SetInteractable(false);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(iconAlpha(), 0.5f);

    button.SetInteractable(true);
    EXPECT_FLOAT_EQ(iconAlpha(), 1);
    Tap({0, 0});
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace Kestrane
