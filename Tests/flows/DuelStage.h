#pragma once

#include "Scripts/match/bots/Enemy.h"
#include "Scripts/match/characters/PlayerController.h"
#include "Scripts/match/flow/GameManager.h"
#include "Tests/flows/FlowTest.h"

namespace Kestrane {

/// The duel alone, with no menus or HUD around it: both sides have 100 health and deal 30, and the player shoots first.
class DuelStage : public FlowTest {
public:
    static constexpr int Damage = 30;

protected:
    DuelStage();

    void BeginMatch(int arena = 0);
    /// Stops the hiding bot at that x and takes its covers away.
    void ExposeBot(float x);
    /// Drags the scope onto the point and lifts the finger.
    void ShootAt(Vec3 point);
    static Vec3 CentreOf(Rigidbody& bone);
    double WaitFor(GameState state, double timeout = 30);

    Ref<GameManager> game;
    std::vector<GameState> states;  ///< Every one announced since the menu.
};

}  // namespace Kestrane
