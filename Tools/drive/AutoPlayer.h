#pragma once

#include <optional>

#include "Engine/core/Math.h"
#include "Engine/core/Ref.h"

namespace Kestrane {

class Driver;
class GameManager;

/// Plays the running match with one finger. It looks at the scene as a player would, and acts only by touches.
class AutoPlayer {
public:
    /// `skill` goes from 0 (shaky aim, rarely in cover) to 1 (exact aim, always in cover). Throws when no game is running.
    AutoPlayer(Driver& driver, float skill);

    /// Until the result; true when it is a victory. A match that is about to open is waited for.
    bool PlayMatch();
    /// Drags the scope onto the point and lifts the finger.
    void ShootAt(Vec3 point);

private:
    /// Where to wait out the bot's turn.
    struct Shelter {
        float x;
        bool crouched;
    };

    void TakeShot();
    Vec3 ChooseTarget();
    bool IsInSight(Vec3 point) const;

    void Hide();
    Shelter ChooseShelter();
    /// How many of a few points on a body at that x no cover shields from the bot.
    int Exposure(float x) const;
    /// Holds the stick towards the shelter until it is reached or the turn is over.
    void WalkTo(const Shelter& shelter);
    bool IsHiding() const;

    Driver& _driver;
    Ref<GameManager> _game;
    float _skill;
};

}  // namespace Kestrane
