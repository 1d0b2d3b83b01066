/*
 * Picks the next blind shot by trying the kinds in a fixed order: through cover, near the player,
 * at a barrel, at a point of a cover. A kind whose condition or chance fails gives way to the
 * next, and the last one needs neither. `NotePlayerLost` stores the cover and the time that later
 * choices use. `BeginTurn` forgets the cover but keeps the time.
 */
#include "Scripts/match/bots/shooting/BlindShotChooser.h"

#include "Engine/core/Random.h"
#include "Engine/scene/Scenes.h"
#include "Scripts/match/explosions/ExplosiveBarrel.h"

namespace Kestrane {
namespace {

constexpr float OwnSideRadius = 10;       ///< Metres within which a barrel is the bot's own.
constexpr float BarrelAimHeight = 0.25f;  ///< Metres above a barrel's position.
constexpr int FreshPointAttempts = 10;

bool IsGone(const Ref<ExplosiveBarrel>& barrel) { return !barrel || barrel->IsExploded(); }

}  // namespace

void BlindShotChooser::BeginMatch() {
    _playerSeenThisTurn = false;
    _lastPlayerVisibleTime = -Infinity;
}

void BlindShotChooser::BeginTurn() {
    _playerSeenThisTurn = false;
    _targetCover = nullptr;
}

void BlindShotChooser::FindBarrels() {
    _explosiveBarrels.clear();
    for (ExplosiveBarrel* barrel : FindAllInScenes<ExplosiveBarrel>())
        if (glm::distance(barrel->Object().Position(), _bot.Position()) >= OwnSideRadius) _explosiveBarrels.emplace_back(barrel);
}

void BlindShotChooser::NotePlayerLost() {
    _lastPlayerVisibleTime = Time::Now();
    // This cover guides both near-player and cover shots until the player is lost again or a turn
    // begins.
    _targetCover = _bot.Behaviour().RememberLastSeenPosition ? NearestCover(_bot.target->Object().Position()) : RandomCover();
}

BlindShot BlindShotChooser::Choose() {
    // This kind needs `wallHack` disabled and the near-player guess needs it enabled, so one call
    // can never weigh both.
    if (!_bot.wallHack->isEnabled && Random::Chance(_bot.Behaviour().ChanceToWallhack))
        return {BotShootingState::PlayerWallhack, _vision.GetTargetBodyPart().Position()};
    if (WantsSemiWallhack()) return NearPlayer();
    if (const auto barrel = TryBarrel()) return *barrel;
    return AtCover();
}

bool BlindShotChooser::RemembersPlayer() const {
    return Time::Now() - _lastPlayerVisibleTime < _bot.Behaviour().SemiWallhackMemoryDuration;
}

bool BlindShotChooser::WantsSemiWallhack() const {
    if (!_bot.wallHack->isEnabled || !_playerSeenThisTurn) return false;
    const EnemyBehaviourConfig& preset = _bot.Behaviour();
    return RemembersPlayer() || Random::Chance(preset.ChanceToSemiWallhack);
}

BlindShot BlindShotChooser::NearPlayer() const {
    SceneObject& part = _vision.GetTargetBodyPart();
    BlindShot shot{.kind = BotShootingState::PlayerSemiWallhack, .guessedBodyPart = &part};
    // A cover at y 1 with a height of 2 gives the range 0 to 2. Without a cover the range stays
    // infinite and the clamp below changes nothing.
    if (const SceneObject* cover = _targetCover ? _targetCover.Get() : NearestCover(part.Position()))
        shot.guessedYRange = cover->Position().y + Vec2(-0.5f, 0.5f) * cover->LocalScale().y;
    // `cover` stays empty, so this offset is already a world point.
    shot.offset = part.Position() + Vec3(Random::InsideUnitCircle() * _bot.Behaviour().SemiWallhackErrorRadius, 0);
    shot.offset.y = Clamp(shot.offset.y, shot.guessedYRange.x, shot.guessedYRange.y);
    return shot;
}

std::optional<BlindShot> BlindShotChooser::TryBarrel() {
    if (_bot.barrelFix->isEnabled) std::erase_if(_explosiveBarrels, IsGone);
    if (_explosiveBarrels.empty() || !Random::Chance(_bot.Behaviour().ChanceToExplosiveBarrel)) return std::nullopt;
    const Ref<ExplosiveBarrel> barrel = _explosiveBarrels.front();
    // A barrel leaves the list when it is drawn, whether or not the shot hits it.
    _explosiveBarrels.erase(_explosiveBarrels.begin());
    if (IsGone(barrel)) return std::nullopt;
    return BlindShot{BotShootingState::ExplosiveBarrel, barrel->Object().Position() + Axis::Up * BarrelAimHeight};
}

BlindShot BlindShotChooser::AtCover() {
    BlindShot shot{BotShootingState::RandomCoverPoint, _bot.target->Object().Position()};
    // One try and ten retries. If all eleven points are known, the last is used anyway. If the
    // first try finds no cover, the shot keeps the target's own position.
    for (int attempt = 0; attempt <= FreshPointAttempts; ++attempt) {
        shot.cover = _targetCover ? _targetCover.Get() : RandomCover();
        if (!shot.cover) break;
        shot.offset = ShotMemory::RandomGridOffset(*shot.cover);
        if (!_memory.Contains(shot.Point(), *shot.cover)) break;
    }
    return shot;
}

SceneObject* BlindShotChooser::NearestCover(Vec3 point) const {
    const auto distance = [&](const Ref<SceneObject>& cover) {
        // Measured to the nearest point of the cover's box, so a long cover is near along its
        // whole length. Covers that are gone rank last.
        return cover ? glm::distance(point, Bounds{cover->Position(), cover->LocalScale()}.ClosestPoint(point)) : Infinity;
    };
    return _bot.covers.empty() ? nullptr : std::ranges::min_element(_bot.covers, {}, distance)->Get();
}

SceneObject* BlindShotChooser::RandomCover() const { return _bot.covers.empty() ? nullptr : Random::Pick(_bot.covers).Get(); }

}  // namespace Kestrane
