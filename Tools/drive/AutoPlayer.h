#pragma once

#include <array>
#include <optional>
#include <vector>

#include "Engine/core/Math.h"
#include "Engine/core/Ref.h"
#include "Tools/drive/Sight.h"

namespace Kestrane {

class Driver;
class GameManager;

/// Plays the running match with one finger, from what the screen shows: it shoots at the bot only where the scope shows it, and
/// otherwise looks for it, or shoots at the props where it was last seen. It acts only by touches.
class AutoPlayer {
public:
    /// What the player's turns began with: whether a bone of the bot was in the scope once the veil had gone, and whether one could
    /// be found by turning the scope within the level's bounds (a limb only, or more). Measured, not used in play.
    struct TurnStart {
        bool inView = false;
        bool findable = false;
        bool limbOnly = false;
    };

    /// `skill` goes from 0 (shaky aim, slow to look, rarely in cover) to 1 (exact aim, a quick search, always in cover). Throws
    /// when no game is running.
    AutoPlayer(Driver& driver, float skill);

    /// Until the result; true when it is a victory. A match that is about to open is waited for.
    bool PlayMatch();
    /// Drags the scope onto the point and lifts the finger.
    void ShootAt(Vec3 point);

    const std::vector<TurnStart>& TurnStarts() const { return _turnStarts; }
    /// The turn starts counted: all, with the bot in view, findable, and findable by a limb only.
    std::array<int, 4> CountTurnStarts() const;

private:
    /// Where to wait out the bot's turn.
    struct Shelter {
        float x;
        bool crouched;
    };

    void TakeShot();
    void MeasureTurnStart();
    /// Looks at the screen; remembers where the bot showed.
    std::vector<Sight::Bone> Look();
    std::optional<Vec3> PickBone(const std::vector<Sight::Bone>& bones);
    /// With the finger down, turns the scope to the angles and lets the view settle for a while, looking; true once the bot shows.
    bool PanTo(Vec2 angles, double dwell);
    bool Search();
    Vec3 Guess();

    void Grip(float lowestYawOffset, float highestYawOffset);
    void PointAt(Vec2 angles);
    void Release();

    void Hide();
    Shelter ChooseShelter();
    /// How many of a few points on a body at that x no cover shields from the bot; none when the bot is not on screen.
    std::optional<int> Exposure(float x) const;
    /// Holds the stick towards the shelter until it is reached or the turn is over.
    void WalkTo(const Shelter& shelter);
    bool IsHiding() const;

    Driver& _driver;
    Ref<GameManager> _game;
    float _skill;
    Sight _sight;
    Vec2 _gripAt{0};      ///< Screen pixels where the finger went down,
    Vec2 _gripAngles{0};  ///< and where the rifle was aimed then.
    bool _gripped = false;
    std::optional<float> _lastSeenX;  ///< Where the bot last showed, in world x.
    std::vector<TurnStart> _turnStarts;
};

}  // namespace Kestrane
