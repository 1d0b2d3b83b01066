#pragma once

#include "Engine/core/Fields.h"

namespace Kestrane {

/// The player's stats: gear gives health and damage, and each has a character upgrade of its own besides.
KESTRANE_ENUM(UpgradeType, Health, Damage, Income);

/// One level of a character upgrade: what it gives, and the money that going on from it costs.
struct LevelData {
    float Value = 0;
    int Price = 0;

    void Describe(Fields& fields) { fields("Value", Value)("Price", Price); }
    bool operator==(const LevelData&) const = default;
};

}  // namespace Kestrane
