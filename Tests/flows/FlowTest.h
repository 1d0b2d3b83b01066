#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "Engine/platform/Files.h"
#include "Engine/scene/Container.h"
#include "Tools/drive/Driver.h"

namespace Kestrane {

/// Plays the whole game through the driver, on a fresh save and a fixed date. A test fails when a command does, or when it leaves a
/// logged error untaken.
///
///     options.stored["_lvl"] = 12;
///     Launch();
///     Do("tap Play");
///     EXPECT_EQ(Do("state")["state"], Json("Menu"));
class FlowTest : public testing::Test {
protected:
    FlowTest();
    ~FlowTest() override;

    /// Starts the game with `options`. Called again, it quits and starts anew on the same save and clock; `options.stored` is used once.
    void Launch();
    /// Before `Launch`: the first match's lessons and the home screen's tutorials, which a test otherwise has behind it, are still to
    /// be played.
    void StartAsNewPlayer() { options.stored.clear(); }
    /// Before `Launch`: weekly missions and the Headshot League have shown their intros, so that a veteran's home screen is free.
    void SkipLiveEventIntros() {
        options.stored["weeklyMissionIntroSeen"] = 1;
        options.stored["HL_LeagueIntroSeen"] = 1;
    }
    Driver& Player() { return _driver.value(); }
    /// Runs one driver command and returns its answer.
    Json Do(std::string_view command) { return Player().Run(command); }
    /// The centre of the first element on screen whose path ends with `/pathEnd` (or is it), as "x y" in the driver's pixels, ready
    /// for `tap` or `drag`; empty when there is none. With `tappable`, only an element that takes a tap counts.
    std::string CentreOf(std::string_view pathEnd, bool tappable = false);
    /// The text of the first element on screen whose path ends with `/pathEnd` (or is it); empty when there is none.
    std::string TextOf(std::string_view pathEnd);
    /// A service of the running game's scene, as the game has bound it.
    template <class T>
    static T& Service() {
        return GameServices().Get<T>();
    }

    /// The errors logged since the last call, one a line.
    std::string TakeErrors() { return std::exchange(_errors, {}); }
    /// The errors that any long enough match may log, since the last call: a bot's worn-out cover search and its forced shot.
    std::string TakeErrorsOfPlay() { return std::exchange(_errorsOfPlay, {}); }

    GameOptions options;

private:
    static Container& GameServices();

    TemporaryFolder _saveFolder;
    std::string _errors;
    std::string _errorsOfPlay;
    Log::Listener _listener;
    std::optional<Driver> _driver;
};

}  // namespace Kestrane
