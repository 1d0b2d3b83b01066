#pragma once

#include "Engine/core/Fields.h"
#include "Scripts/foundation/types/CombatTypes.h"

namespace Kestrane {

/// One side's counters. The short names are the keys that analytics receives.
struct MatchCombatStats {
    int sa = 0;    ///< Shots available.
    int sf = 0;    ///< Shots fired.
    int hit = 0;   ///< Direct hits.
    int hs = 0;    ///< Headshots.
    int bh = 0;    ///< Barrel hits.
    int dmg = 0;   ///< Damage dealt by direct hits.
    int xdmg = 0;  ///< Damage dealt otherwise.
    int heal = 0;  ///< Health restored.

    void Describe(Fields& fields) { fields("sa", sa)("sf", sf)("hit", hit)("hs", hs)("bh", bh)("dmg", dmg)("xdmg", xdmg)("heal", heal); }

    int TotalDamage() const { return dmg + xdmg; }
    void Reset() { *this = {}; }
    void AddShotsAvailable(int count) { sa += std::max(count, 0); }
    void RecordShotFired() { ++sf; }
    void RecordBarrelHit() { ++bh; }
    void ReportDamage(int damage, CombatDamageSource source, BodyPart bodyPart);
    void ReportHealing(int amount) { heal += std::max(amount, 0); }

    static MatchCombatStats Delta(const MatchCombatStats& from, const MatchCombatStats& to);
    /// With no more headshots than hits.
    std::string ToAnalyticsJson() const;
};

}  // namespace Kestrane
