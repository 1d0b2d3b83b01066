#pragma once

#include "Scripts/match/bots/BotStates.h"
#include "Scripts/match/bots/shooting/ShotMemory.h"
#include "Scripts/match/bots/vision/AIVision.h"

namespace Kestrane {

class ExplosiveBarrel;

/// Where to shoot while the player is out of sight.
struct BlindShot {
    BotShootingState kind = BotShootingState::None;
    Vec3 offset{0};  ///< From the cover; without one, the world point.
    Ref<SceneObject> cover;

    Ref<SceneObject> guessedBodyPart;  ///< For a semi-wallhack, with the lowest and highest y that it may aim at.
    Vec2 guessedYRange{-Infinity, Infinity};

    Vec3 Point() const { return offset + (cover ? cover->Position() : Vec3(0)); }
};

/// Chooses between aiming through cover, near the player, at a barrel, and at a point of a cover that was not shot before.
class BlindShotChooser {
public:
    BlindShotChooser(const BotContext& bot, const AIVision& vision) : _bot(bot), _vision(vision) {}

    void BeginMatch();
    void BeginTurn();
    void FindBarrels();
    void NotePlayerSeen() { _playerSeenThisTurn = true; }
    void NotePlayerLost();
    bool PlayerSeenThisTurn() const { return _playerSeenThisTurn; }
    /// Lost sight of the player so lately that the next guess is sure to be near.
    bool RemembersPlayer() const;

    BlindShot Choose();
    void NoteFired(const BlindShot& shot) { _memory.Record(shot.Point(), shot.cover.Get(), _bot.covers); }

private:
    bool WantsSemiWallhack() const;
    BlindShot NearPlayer() const;
    std::optional<BlindShot> TryBarrel();
    BlindShot AtCover();
    SceneObject* NearestCover(Vec3 point) const;
    SceneObject* RandomCover() const;

    const BotContext& _bot;
    const AIVision& _vision;
    ShotMemory _memory;
    std::vector<Ref<ExplosiveBarrel>> _explosiveBarrels;
    Ref<SceneObject> _targetCover;
    float _lastPlayerVisibleTime = -Infinity;
    bool _playerSeenThisTurn = false;
};

}  // namespace Kestrane
