/*
 * Sets up, launches and checks the game for the flow tests. The constructor fills the options and
 * starts listening for errors, Launch turns the options into a running driver, and the destructor
 * fails the test if an error is still held. The lookups read the driver's answer to the ui
 * command.
 */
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
    // The game is closed before the check, so that errors logged while it shuts down still reach
    // the listener and count.
    _driver.reset();
    EXPECT_EQ(_errors, "") << "errors were logged";
}

std::string FlowTest::CentreOf(std::string_view pathEnd, bool tappable) {
    const std::string suffix = "/" + std::string(pathEnd);
    const Json answer = Do("ui");
    for (const Json& element : answer["elements"].Items()) {
        const std::string path = element["path"].AsString();
        if ((tappable && !element["tappable"].AsBool()) || !(path.ends_with(suffix) || path == pathEnd)) continue;
        const Json::Array& rect = element["rect"].Items();
        // The rect is read as x, y, width and height: 100, 200, 50, 30 gives "125 215".
        return std::to_string(rect[0].AsInteger() + rect[2].AsInteger() / 2) + " " +
               std::to_string(rect[1].AsInteger() + rect[3].AsInteger() / 2);
    }
    return {};
}

std::string FlowTest::TextOf(std::string_view pathEnd) {
    const std::string suffix = "/" + std::string(pathEnd);
    const Json answer = Do("ui");
    for (const Json& element : answer["elements"].Items()) {
        const std::string path = element["path"].AsString();
        if (path.ends_with(suffix) || path == pathEnd) return element["text"].AsString();
    }
    return {};
}

Container& FlowTest::GameServices() { return FindInScenes<GameManager>()->Object().Services(); }

void FlowTest::Launch() {
    // Carries the old game's clock over, and has to be read before emplace destroys that game.
    if (_driver) options.now = WallClock::UtcNow();
    _driver.emplace(options);
    // Otherwise a relaunch would write the seeds over what was played since.
    options.stored.clear();
}

}  // namespace Kestrane
