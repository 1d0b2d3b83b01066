#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "Engine/core/Math.h"
#include "Engine/core/Ref.h"

namespace Kestrane {

class Driver;
class GameManager;

/// Where a home-screen tutorial's hand points, in the driver's positions, while its control can be touched there.
std::optional<Vec2> FindTutorialHand();

/// Finds its way through the screens between matches, by taps alone. Each method throws when it is stuck.
class MenuPlayer {
public:
    /// Waits for the game's scene.
    explicit MenuPlayer(Driver& driver);

    /// Finishes the match, its result and every pop-up, until Play can be pressed.
    void GoHome();
    /// From the home screen: picks the highest unlocked arena, presses Play and waits for the match. Returns the arena's index.
    int StartBattle();

private:
    bool IsInMatch() const;
    bool CanPressPlay() const;
    /// Taps the front-most control whose path ends in one of these; false when none can be reached.
    bool TapAny(std::span<const std::string_view> pathEnds);
    void HeadForPlayButton();
    /// Does what a home-screen tutorial's hand shows; false when it shows nothing.
    bool TapTutorialTarget();

    Driver& _driver;
    Ref<GameManager> _game;
};

}  // namespace Kestrane
