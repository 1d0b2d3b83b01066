#include "Tests/flows/FlowTest.h"

#include "Engine/scene/Scenes.h"
#include "Scripts/match/flow/GameManager.h"

namespace Kestrane {

FlowTest::FlowTest()
    : _listener([this](LogLevel level, std::string_view text) {
          // A bot whose every cover has been holed reports it and panics, and one that cannot find its target in time fires anyway
          // and says so: both are part of play, and not faults of the game.
          if (level != LogLevel::Error) return;
          const bool ofPlay = text == "CoverSearch.ByMasks - No results!" || text == "Auto shot";
          (ofPlay ? _errorsOfPlay : _errors).append(text).append("\n");
      }) {
    Log::SetConsoleLevel(LogLevel::Error);
    options.dataFolder = _saveFolder.Path();
    options.now = DateTime(2027, 1, 4, 12);
    options.ads = AdPlayback::Watch;
    options.stored["tutorial_training_done"] = 1;
    options.stored["tutorial_reveal_done"] = 1;
    for (const char* type : {"OpenChest", "UpgradeEquip", "Merge", "SpecialAmmoEquip", "BoosterChest"}) {
        options.stored[std::string("menu_tutorial_") + type + "_completed"] = 1;
    }
}

FlowTest::~FlowTest() {
    _driver.reset();
    EXPECT_EQ(_errors, "") << "errors were logged";
}

Container& FlowTest::GameServices() { return FindInScenes<GameManager>()->Object().Services(); }

void FlowTest::Launch() {
    if (_driver) options.now = WallClock::UtcNow();
    _driver.emplace(options);
    options.stored.clear();
}

}  // namespace Kestrane
