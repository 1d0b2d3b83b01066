#pragma once

#include "Engine/scene/Component.h"
#include "Scripts/foundation/ports/AnalyticsSources.h"

namespace Kestrane {

/// The health and damage that the player fights with while there is no gear to raise them.
class StartingStrength : public Component, public IPlayerStrength {
public:
    void Describe(Fields& fields) override { fields("health", _health)("damage", _damage); }
    FighterStrength PlayerStrength() const override { return {_damage, _health, RoundToInt(1.139f * float(_damage) * float(_health))}; }

private:
    int _health = 100, _damage = 25;
};

}  // namespace Kestrane
