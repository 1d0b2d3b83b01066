#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/core/Random.h"
#include "Engine/platform/Input.h"
#include "Scripts/app/Game.h"
#include "Tools/drive/CommandTable.h"
#include "Tools/drive/FrameStats.h"
#include "Tools/drive/Recorder.h"

namespace Kestrane {

/// Plays the real game with no display, at a fixed step and as fast as it can, reaching it only as a player does. It serves both
/// kestrane-drive and the flow tests; Docs/Driver.md lists its commands. Positions here are pixels from the screen's TOP left.
class Driver {
public:
    static constexpr double FrameSeconds = 1.0 / 60;
    static constexpr double DefaultTimeout = 60;  ///< Seconds.

    /// Launches the game and runs its first frame. Without a seed it uses 1, and without a time, the present one.
    explicit Driver(const GameOptions& options);

    /// Runs one command line and returns its answer's members. Throws when it fails.
    Json Run(std::string_view line);
    /// The same with "ok" first, and "error" in place of an exception.
    Json Answer(std::string_view line);

    void Step(int frames = 1);
    void Wait(double seconds);
    /// Runs frames until the condition holds and returns the seconds that took. Throws, naming what was `awaited`, after `timeout`.
    double WaitUntil(const std::function<bool()>& condition, std::string_view awaited, double timeout = DefaultTimeout);

    // These only move a finger; the game sees it on the next `Step`.
    void FingerDown(int finger, Vec2 position);
    void FingerMove(int finger, Vec2 position);
    void FingerUp(int finger);

    // These run the frames that the gesture takes, with a finger of their own.
    void Tap(Vec2 position);
    void Drag(Vec2 from, Vec2 to, double seconds);
    void Press(Key key);

    /// Between the driver's positions and the engine's, in either direction.
    static Vec2 FlipY(Vec2 position) { return {position.x, Screen::Height() - position.y}; }

    Recorder& Recorded() { return _recorder; }
    FrameStats& Stats() { return _stats; }
    /// The player's own luck, apart from the game's.
    RandomStream& Dice() { return _dice; }

private:
    static int FreeFinger();

    Recorder _recorder;  ///< Before the game, to hear its launch.
    FrameStats _stats;
    RandomStream _dice;
    Game _game;
};

}  // namespace Kestrane
