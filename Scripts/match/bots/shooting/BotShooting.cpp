/*
 * Runs the bot's turn with two routines: one aims and fires, the other is a timer that forces a
 * shot when the first takes too long. `PollVision` asks for looks, and the seen and lost events
 * they raise replace the running shot with one at the player or a blind one. Firing may end the
 * turn, so both routines check `_aiming` after it before they start another shot.
 */
#include "Scripts/match/bots/shooting/BotShooting.h"

#include "Engine/core/Random.h"
#include "Engine/render/LineRenderer.h"
#include "Engine/render/RenderAssets.h"
#include "Scripts/match/weapons/Rifle.h"

namespace Kestrane {
namespace {

Seconds WaitBetween(Vec2 range) { return Seconds{Random::Range(range.x, range.y)}; }

LineRenderer& CreateRing(SceneObject& parent) {
    auto& ring = SceneObject::Create("SemiWallhackAreaGizmo", &parent).AddComponent<LineRenderer>();
    ring.material = MaterialNamed("Transparent");
    ring.properties.color = {1, 0, 1, 1};
    ring.width = 0.03f;
    ring.loop = true;
    return ring;
}

}  // namespace

BotShooting::BotShooting(const BotContext& bot, AIVision& vision, Rifle& rifle)
    : _bot(bot), _vision(vision), _rifle(rifle), _chooser(bot, vision) {
    vision.OnTargetSeen.Subscribe(bot.body, [this] { OnSeePlayer(); });
    vision.OnTargetLost.Subscribe(bot.body, [this] { OnLostPlayer(); });
    vision.SetProjectileSpeed(rifle.ProjectileSpeed());
}

void BotShooting::SetAiming(bool value) {
    _aiming = value;
    _shotRoutine.Stop();
    _autoShotTimer.Stop();
    _chooser.BeginTurn();
    // Must come before the look below, because it drops looks that are still pending.
    _vision.Restart();
    _vision.SetActive(value);
    if (!value) return;
    _lastPollTime = Time::Now();
    _vision.UpdateVision([this](bool) {
        // A first look that sees the player has already begun a shot through `OnSeePlayer`. One
        // that sees nobody raises no event, so the blind shots start here.
        if (!_shotRoutine.IsRunning()) Resume();
    });
}

void BotShooting::PollVision() {
    // `ShootCooldown` spaces the looks here, not the shots.
    if (!_aiming || Time::Now() - _lastPollTime <= _bot.Behaviour().ShootCooldown) return;
    _lastPollTime = Time::Now();
    _vision.UpdateVision();
}

void BotShooting::OnSeePlayer() {
    _chooser.NotePlayerSeen();
    TryShoot();
}

void BotShooting::OnLostPlayer() {
    _chooser.NotePlayerLost();
    TryShootCover();
}

void BotShooting::Resume() { _vision.SeeTarget() ? TryShoot() : TryShootCover(); }

void BotShooting::Begin(Routine shot) {
    _shotRoutine.Stop();
    _shotRoutine = _bot.body.StartRoutine(std::move(shot));
}

void BotShooting::TryShoot() {
    if (!_aiming) return;
    _currentShootingState = BotShootingState::PlayerVisible;
    Begin(ShootAtPlayer());
}

Routine BotShooting::ShootAtPlayer() {
    while (_aiming) {
        // `Fire` stops the timer, so each further shot gets a new one. A timer left running by an
        // unfinished blind shot is kept.
        if (!_autoShotTimer.IsRunning()) StartAutoShotTimer();
        co_await TakeAim(_bot.Behaviour().ShotPlayerDelayOnAimed);
        Fire();
        // `SetAiming` clears the tracked part when the turn ends; choosing one after that would
        // bring it back.
        if (_aiming) _vision.ChangeTargetBodyPart();
        co_await WaitBetween(_bot.Behaviour().DelayAfterShootPlayer);
    }
}

void BotShooting::TryShootCover() {
    if (!_aiming) return;
    _lastChoice = _chooser.Choose();
    _currentShootingState = _lastChoice.kind;
    // The timer runs from the last shot, not from the last choice: a player who keeps stepping in and out of sight would
    // otherwise put the forced shot off for good.
    if (!_autoShotTimer.IsRunning()) StartAutoShotTimer();
    Begin(ShootBlind(_lastChoice));
}

Routine BotShooting::ShootBlind(BlindShot shot) {
    _vision.SetTargetPosition(shot.cover.Get(), shot.offset);
    co_await TakeAim(_bot.Behaviour().ShotCoverDelayOnAimed);
    // Up to four choices in a row that would hit nothing are dropped without being noted; the
    // fifth is fired whatever it would hit.
    if (_blankShotCounter < MaxBlankChoices && !_rifle.HitCheck()) {
        ++_blankShotCounter;
    } else {
        // The bookkeeping comes before `Fire`, which may end the turn and stop this routine.
        _blankShotCounter = 0;
        _chooser.NoteFired(shot);
        Fire();
        co_await WaitBetween(_bot.Behaviour().DelayAfterShootCover);
    }
    TryShootCover();
}

Routine BotShooting::TakeAim(Vec2 delay) {
    while (!_vision.OnTarget()) co_await NextFrame{};
    // The aim can drift off during this pause, so the laser has to be on target before it and
    // again after it.
    co_await WaitBetween(delay);
    while (!_vision.OnTarget()) co_await NextFrame{};
}

/// The last round ends the turn from inside this call.
void BotShooting::Fire() {
    _autoShotTimer.Stop();
    _rifle.Shoot();
}

void BotShooting::StartAutoShotTimer() {
    _autoShotTimer.Stop();
    _autoShotTimer = _bot.body.StartRoutine(AutoShot());
}

Routine BotShooting::AutoShot() {
    co_await Seconds{AutoShotDelay};
    // Stops the shot that is still aiming, so that it cannot fire as well.
    _shotRoutine.Stop();
    // With the handle emptied, `Fire` finds no timer to stop; it would otherwise stop this very
    // routine.
    _autoShotTimer = {};
    Fire();
    Log::Error("Auto shot");
    Resume();
}

void BotShooting::UpdateSemiWallhackRing() {
    const bool shown = _bot.profile && _bot.profile->ShowSemiWallhackArea() &&
                       _currentShootingState == BotShootingState::PlayerSemiWallhack && _lastChoice.guessedBodyPart;
    if (shown && !_semiWallhackAreaRenderer) _semiWallhackAreaRenderer = &CreateRing(_bot.body.Object());
    if (_semiWallhackAreaRenderer) _semiWallhackAreaRenderer->SetEnabled(shown);
    if (!shown) return;

    std::vector<Vec3>& points = _semiWallhackAreaRenderer->points;
    points.assign(SEMI_WALLHACK_RING_SEGMENTS, _lastChoice.guessedBodyPart->Position());
    for (size_t i = 0; i < points.size(); ++i) {
        // Point 0 lies to the right and point 8 of 32 at a quarter turn, straight up.
        const float angle = 2 * Pi * float(i) / SEMI_WALLHACK_RING_SEGMENTS;
        points[i] += Vec3(std::cos(angle), std::sin(angle), 0) * _bot.Behaviour().SemiWallhackErrorRadius;
        // The same limits as for the shot itself, so the ring is flattened at the cover's top and
        // bottom.
        points[i].y = Clamp(points[i].y, _lastChoice.guessedYRange.x, _lastChoice.guessedYRange.y);
    }
}

}  // namespace Kestrane
