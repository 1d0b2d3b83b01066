#pragma once

#include <optional>
#include <vector>

#include "Engine/core/Math.h"
#include "Scripts/foundation/types/CombatTypes.h"

namespace Kestrane {

class GameManager;
class LevelController;
class LevelsManager;
class RectTransform;
class VirtualCamera;

/// What the player's screen shows of the bot's side during the player's turn: the bones of the bot that the scope's circle holds,
/// with nothing of the "Props" layer or the veil in front of them, and the props that anyone can see standing there. A player goes
/// by this alone; `WithinReach` also asks where the hidden bot stands, so only a measurement may call it.
class Sight {
public:
    struct Bone {
        Vec3 centre;
        BodyPart zone;
    };
    /// A prop on the bot's side that a bullet can break or set off.
    struct Prop {
        Vec3 centre;
        Vec3 size;
        bool barrel;
    };

    explicit Sight(GameManager& game);

    /// The bot's bones that the scope shows now. None while the scope is not up.
    std::vector<Bone> InView() const;
    /// The bones that turning the scope within the level's bounds would show, with the veil as it stands now.
    std::vector<Bone> WithinReach() const;
    /// The covers and unexploded barrels of the bot's side, from left to right.
    std::vector<Prop> Props() const;
    /// Points of the prop, a quarter of a metre apart, where the eye meets what is left of it.
    std::vector<Vec3> Standing(const Prop& prop) const;

    /// The pitch and the yaw, in degrees from the rest direction, that put the scope's centre on a point.
    Vec2 AnglesTo(Vec3 point) const;
    /// How far from its centre, in degrees, the scope's circle reaches sideways and up.
    Vec2 CircleReach() const;
    /// The level's bounds on the scope's pitch and yaw.
    Vec2 Bounds() const;
    /// Whether the veil still stands, or sinks, in front of the bot's side.
    bool VeilStands() const;

private:
    bool IsUnblocked(Vec3 eye, Vec3 point) const;
    bool IsUnderVeil(Vec3 eye, Vec3 point) const;
    /// Screen pixels from the bottom left, and the circle's radius in pixels; none while the scope is down.
    std::optional<std::pair<Vec2, float>> Circle() const;
    std::vector<Bone> Bones() const;

    LevelController* Level() const;
    RectTransform* Lens() const;
    const VirtualCamera* ScopeCamera() const;

    GameManager& _game;
    // Found once, when first there.
    mutable LevelsManager* _levels = nullptr;
    mutable RectTransform* _lens = nullptr;
    mutable const VirtualCamera* _scopeCamera = nullptr;
};

}  // namespace Kestrane
