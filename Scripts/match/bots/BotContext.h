#pragma once

#include <optional>
#include <vector>

#include "Scripts/match/bots/BotConfigs.h"
#include "Scripts/match/bots/IOpponentProfile.h"
#include "Scripts/match/characters/Body.h"

namespace Kestrane {

/// Boxes, each given by an object's position and scale.
using CoverList = std::vector<Ref<SceneObject>>;

/// What the parts of one bot share. Its body hosts their routines and owns their callbacks.
struct BotContext {
    explicit BotContext(Body& body) : body(body) {}

    Body& body;
    Ref<Body> target;
    CoverList covers;
    Ref<IOpponentProfile> profile;

    Asset<BotHidingConfig> hiding;
    Asset<PanicModeConfig> panic;
    Asset<WallHackConfig> wallHack;
    Asset<BotBarrelShootingFixConfig> barrelFix;
    Asset<BotAimForwardConfig> aimForward;
    std::optional<bool> useFasterAlgorithmOverride;

    /// The opponent's preset, or the defaults in a scene without opponents.
    const EnemyBehaviourConfig& Behaviour() const { return profile ? profile->CurrentEnemyBehaviourConfig() : _defaults; }
    bool UseFasterAlgorithm() const { return useFasterAlgorithmOverride.value_or(hiding->UseFasterAlgorithm); }
    bool SearchesByMasks() const { return hiding->isEnabled && UseFasterAlgorithm(); }
    Vec3 Position() const { return body.Object().Position(); }

private:
    EnemyBehaviourConfig _defaults;
};

}  // namespace Kestrane
