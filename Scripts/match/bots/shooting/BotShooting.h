#pragma once

#include "Scripts/match/bots/shooting/BlindShotChooser.h"

namespace Kestrane {

class LineRenderer;
class Rifle;

/// The bot on its own turn: it keeps looking for the player, shoots at them while they are seen and otherwise where they may be.
/// A shot that has not come after `AutoShotDelay` is forced, so the turn always ends.
class BotShooting {
public:
    static constexpr float AutoShotDelay = 10;  ///< Seconds.
    static constexpr int MaxBlankChoices = 4;   ///< Choices in a row that may be dropped because they would hit nothing.
    static constexpr int SEMI_WALLHACK_RING_SEGMENTS = 32;

    BotShooting(const BotContext& bot, AIVision& vision, Rifle& rifle);

    void SetAiming(bool value);
    /// Call every frame.
    void PollVision();
    void UpdateSemiWallhackRing();

    BlindShotChooser& Chooser() { return _chooser; }
    const BlindShotChooser& Chooser() const { return _chooser; }
    BotShootingState State() const { return _currentShootingState; }

private:
    void OnSeePlayer();
    void OnLostPlayer();
    void Resume();

    void TryShoot();
    Routine ShootAtPlayer();
    void TryShootCover();
    Routine ShootBlind(BlindShot shot);
    Routine TakeAim(Vec2 delay);
    void Fire();

    void Begin(Routine shot);
    void StartAutoShotTimer();
    Routine AutoShot();

    const BotContext& _bot;
    AIVision& _vision;
    Rifle& _rifle;
    BlindShotChooser _chooser;

    RoutineHandle _shotRoutine, _autoShotTimer;
    BotShootingState _currentShootingState = BotShootingState::None;
    BlindShot _lastChoice;
    bool _aiming = false;
    float _lastPollTime = 0;
    int _blankShotCounter = 0;
    Ref<LineRenderer> _semiWallhackAreaRenderer;
};

}  // namespace Kestrane
