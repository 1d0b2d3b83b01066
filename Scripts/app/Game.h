#pragma once

#include <memory>

#include "Engine/scene/Application.h"
#include "Scripts/app/GameOptions.h"

namespace Kestrane {

/// One launch of the game, from opening the store to its last commit. `main` runs it against the clock; the driver steps it.
class Game {
public:
    /// Returns with the first scene loaded. Throws, with a message for the player, when the game cannot start.
    explicit Game(const GameOptions& options);
    ~Game();

    /// Runs frames in real time until the player quits.
    void Run();
    void RunFrame(double realSeconds);

private:
    static void OpenDataFolder(const GameOptions& options);
    void OpenWindow(WindowOptions options);

    Application _application;
    std::unique_ptr<Window> _window;
    bool _stepsWallClock;
};

}  // namespace Kestrane
