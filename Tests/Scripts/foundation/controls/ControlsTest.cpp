/*
 * Spawns real widget templates and counts the vibrations, sounds and events they cause. The reward
 * button also depends on the publisher SDK installed at that moment, which the test swaps while
 * the button is alive.
 */
#include "Scripts/foundation/controls/HapticToggle.h"

#include "Engine/platform/Device.h"
#include "Scripts/foundation/ads/RewardButton.h"
#include "Scripts/foundation/sdk/QVKCore.h"
#include "Scripts/foundation/sdk/local/LocalPublisherSdk.h"
#include "Tests/support/GameTest.h"

namespace Kestrane {
namespace {

class ControlsTest : public GameTest {
protected:
    ControlsTest() {
        // Owned by the app, so the count does not hang on a widget's life.
        Device::OnVibrate().Subscribe(Owner::App(), [this] { ++pulses; });
    }

    int pulses = 0;
};

TEST_F(ControlsTest, AButtonGivesFeedbackOnlyWhileInteractable) {
    auto& button = Spawn<HapticButton>(R"({"Canvas": {}, "children": [{"use": "UI/Widgets/Button"}]})");
    button.SetInteractable(false);
    button.OnPointerClick({});
    button.SetInteractable(true);
    button.OnPointerClick({});
    EXPECT_EQ(pulses, 1);
    EXPECT_EQ(AudioManager::Sounds().Playing().size(), 1u);
}

TEST_F(ControlsTest, AToggleGivesFeedbackOnlyOnTheWayOn) {
    auto& toggle = Spawn<HapticToggle>(R"({"Canvas": {}, "children": [{"use": "UI/Widgets/Switch"}]})");
    // Switching off must stay silent, whatever state the template starts in.
    toggle.SetOn(false);
    EXPECT_EQ(pulses, 0);
    toggle.SetOn(true);
    EXPECT_EQ(pulses, 1);
}

TEST_F(ControlsTest, ARewardButtonSpinsUntilAVideoIsReady) {
    // Installed before the button is spawned, so it never sees a video ready.
    QVKCore::Install(std::make_unique<LocalPublisherSdk>("", AdPlayback::None));
    auto& button =
        Spawn<RewardButton>(R"({"Canvas": {}, "children": [{"use": "UI/Widgets/RewardButton", "with": {"location": "chest"}}]})");
    const auto spins = [&] { return button.Object().Find("Spinner")->IsActiveSelf(); };
    RunSeconds(2);
    EXPECT_TRUE(spins());
    QVKCore::Install(std::make_unique<LocalPublisherSdk>("", AdPlayback::Watch));
    // Nobody tells the button about the new SDK; it must notice by itself within this time.
    RunSeconds(1.1);
    EXPECT_FALSE(spins());

    button.ShowReward(&button, [](bool) {});
    EXPECT_TRUE(spins());
    EXPECT_EQ(EventsNamed("ShowReward").at(0)["rewardPlacement"], Json("chest"));
}

}  // namespace
}  // namespace Kestrane
