/*
 * Sorts reported damage into direct and other totals, subtracts one set of counters from another,
 * and writes a set as JSON.
 */
#include "Scripts/match/flow/MatchCombatStats.h"

namespace Kestrane {

void MatchCombatStats::ReportDamage(int damage, CombatDamageSource source, BodyPart bodyPart) {
    if (damage <= 0) return;
    // 30 points from any other source add 30 to xdmg and leave hit, dmg and hs alone.
    if (source != CombatDamageSource::DirectBullet) {
        xdmg += damage;
        return;
    }
    ++hit;
    dmg += damage;
    if (bodyPart == BodyPart::Head) ++hs;
}

MatchCombatStats MatchCombatStats::Delta(const MatchCombatStats& from, const MatchCombatStats& to) {
    return {to.sa - from.sa, to.sf - from.sf,   to.hit - from.hit,   to.hs - from.hs,
            to.bh - from.bh, to.dmg - from.dmg, to.xdmg - from.xdmg, to.heal - from.heal};
}

std::string MatchCombatStats::ToAnalyticsJson() const {
    MatchCombatStats capped = *this;
    // Only the copy is capped: hs 3 with hit 2 is sent as 2, and the live counters stay.
    capped.hs = std::min(hs, hit);
    return ToJson(capped).Dump();
}

}  // namespace Kestrane
