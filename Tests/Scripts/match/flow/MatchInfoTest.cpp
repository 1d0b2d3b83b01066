/*
 * Feeds damage and hits into the match record and checks the totals it reports for a round and a
 * whole battle, and when a battle keeps its identifier.
 */
#include "Scripts/match/flow/MatchInfo.h"

#include "Tests/support/GameTest.h"

namespace Kestrane {
namespace {

using MatchInfoTest = GameTest;

TEST_F(MatchInfoTest, ARoundReportsOnlyWhatItsShooterDidInIt) {
    MatchInfo& match = MatchInfo::Current();
    match.BotCombat.ReportDamage(40, CombatDamageSource::DirectBullet, BodyPart::Head);
    match.ReportRoundHit(CombatDamageSource::DirectBullet, BodyPart::Head);
    // The 40 damage came before this line and counts for the battle only. The barrel's 25 comes
    // after it and counts for both, as xdmg, and adds no headshot although it struck the head.
    match.BeginRound(false);
    match.BotCombat.ReportDamage(25, CombatDamageSource::ExplosiveBarrel, BodyPart::Head);
    // Three headshots against no hits are reported as 0.
    match.PlayerCombat.hs = 3;

    const BattleFacts facts = match.CurrentBattle();
    EXPECT_EQ(facts.round.combatJson, R"({"sa":0,"sf":0,"hit":0,"hs":0,"bh":0,"dmg":0,"xdmg":25,"heal":0})");
    EXPECT_EQ(facts.bot.combatJson, R"({"sa":0,"sf":0,"hit":1,"hs":1,"bh":0,"dmg":40,"xdmg":25,"heal":0})");
    EXPECT_FALSE(facts.round.hitSource);
    EXPECT_EQ(Json::Parse(facts.player.combatJson)["hs"], Json(0)) << "never more headshots than hits";
}

TEST_F(MatchInfoTest, ARestartKeepsAnOpenBattleContext) {
    MatchInfo& match = MatchInfo::Current();
    match.BeginBattleContext();
    const std::string opened = match.BattleUuid;
    match.Restart();
    EXPECT_EQ(match.BattleUuid, opened);
    // Only once the context is cleared may a restart bring a new identifier.
    match.ClearBattleContext();
    match.Restart();
    EXPECT_NE(match.BattleUuid, opened);
}

}  // namespace
}  // namespace Kestrane
