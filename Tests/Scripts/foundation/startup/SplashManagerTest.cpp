/*
 * Starts the app in the Splash scene with a fake offer engine and follows the loading bar until
 * the Game scene replaces it. The bar stops short of full until the engine is ready, unless the
 * config says not to wait.
 */
#include "Scripts/foundation/startup/SplashManager.h"

#include "Scripts/foundation/startup/QvkBootstrap.h"
#include "Tests/support/FakeOfferEngine.h"
#include "Tests/support/GameTest.h"

namespace Kestrane {
namespace {

class SplashManagerTest : public GameTest {
protected:
    SplashManagerTest() {
        app.Services().Bind(offers).As<IOfferEngine>();
        // An empty scene is enough for the splash to have something to open.
        Assets::AddFile("Scenes/Game.json", "{}");
    }

    static int StepsShown() {
        const auto steps = Scenes::Find("Splash")->Find("Steps")->Children();
        return int(std::ranges::count_if(steps, &SceneObject::IsActiveSelf));
    }

    FakeOfferEngine offers;
};

TEST_F(SplashManagerTest, WaitsForTheOfferEngineBehindAPartlyFullBar) {
    app.Start("Splash");
    EXPECT_EQ(StepsShown(), 1);
    RunSeconds(1);
    EXPECT_EQ(StepsShown(), 9) << "three quarters of twelve";
    EXPECT_FALSE(Scenes::Find("Game"));

    offers.BecomeReady();
    RunFrames(3);
    EXPECT_TRUE(Scenes::Find("Game"));
    EXPECT_FALSE(Scenes::Find("Splash"));
    // The setup has already run during the splash, so this further call must leave the count at 1.
    QvkBootstrap::EnsureSetup();
    EXPECT_EQ(offers.initializations, 1);
    EXPECT_EQ(offers.locations, std::vector<std::string>{"splash"});
}

TEST_F(SplashManagerTest, NeedNotWait) {
    // This has to be changed before the splash starts, because it decides whether the start waits.
    Asset<MenuActionConfig>::Load("Config/MenuActionConfig")->waitForRemoteConfigAtAppStart = false;
    app.Start("Splash");
    RunFrames(4);
    EXPECT_TRUE(Scenes::Find("Game"));
    EXPECT_TRUE(Logged("Remote config wait done (waited=False, applied=False, offerApiReady=False)"));
}

}  // namespace
}  // namespace Kestrane
