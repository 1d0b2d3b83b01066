/*
 * Opens a match, books the hits and closes it, on top of the turn machine that `SetState` runs.
 * Opening resets the fighters, loads the level and the loadout, and then sets the first state. A
 * hit is recorded, may heal the shooter, and moves the match to a hit state with the next turn
 * already on its way. The end comes in two steps: `EndMatch` freezes the turns at once, and
 * `ShowResult` changes the state a second later. `_gameOver` is set in between, so hits still
 * count then but pass no turn.
 */
#include "Engine/core/Random.h"
#include "Scripts/foundation/analytics/LegacyAnalytics.h"
#include "Scripts/foundation/analytics/QVKAnalyticsHelper.h"
#include "Scripts/foundation/audio/AudioClipExtended.h"
#include "Scripts/foundation/ports/IOfferEngine.h"
#include "Scripts/foundation/ports/IWeeklyMissionProgress.h"
#include "Scripts/foundation/startup/LoadingTransition.h"
#include "Scripts/foundation/storage/LocalStorage.h"
#include "Scripts/match/bots/Enemy.h"
#include "Scripts/match/cameras/BulletCamera.h"
#include "Scripts/match/characters/AnimatorAiming.h"
#include "Scripts/match/characters/BodyPartHandler.h"
#include "Scripts/match/characters/PlayerController.h"
#include "Scripts/match/flow/GameManager.h"
#include "Scripts/match/flow/MatchConfigs.h"
#include "Scripts/match/flow/MatchInfo.h"
#include "Scripts/match/levels/LevelsManager.h"
#include "Scripts/match/ports/IBoosters.h"
#include "Scripts/match/ports/ISpecialAmmo.h"
#include "Scripts/match/weapons/PlayerRifle.h"

namespace Kestrane {
namespace {

// Scaled seconds.
constexpr float ResultDelay = 1;
// From the covering wipe to the start of the level's loading.
constexpr float TutorialLoadDelay = 0.5f;

}  // namespace

bool GameManager::IsRandomFirstShooterEnabled() const { return _firstShooterRandomizationConfig->isEnabled; }

// With the toss disabled, `||` stops at its left side and the player starts; otherwise each side
// has an even chance. The result is kept for `BeginMatch`.
bool GameManager::DetermineFirstShooter() { return _playerShootsFirst = !IsRandomFirstShooterEnabled() || Random::Chance(0.5f); }

void GameManager::Restart() {
    // These arm the hold on the bot's first turn in `SetState` and the special first search for
    // cover.
    _firstRound = _firstCoverSearch = true;
    _gameOver = false;
    MatchInfo::Current().Restart();
    _player->SetCurrentStats();
    enemyHiding->SetCurrentStats();
    enemyAiming->SetCurrentStats();
    _player->Restart();
    // Of the bot's two bodies only the hiding one is restarted; it is the one that carries the
    // bot's health.
    enemyHiding->Restart();
    playerRifle->Restart();
    OnRestarted();
}

void GameManager::SetOpponentSkin(const SkinConfig& skin) {
    enemyHiding->ApplySkin(skin);
    enemyAiming->ApplySkin(skin);
}

void GameManager::LoadLevel(int levelIndex) {
    // Set before anything else, because `SetupLoadout` reads the arena from here.
    MatchInfo::Current().SelectedLeague = levelIndex;
    _levelsManager->SetLevel(levelIndex, [this] {
        enemyAiming->FindBarrels();
        if (!IsTutorialLevel()) LegacyAnalytics::LevelStarted();
    });
    // The menu had switched this body off. The next change of state decides about it anew.
    enemyHiding->Object().SetActive(true);
}

void GameManager::SetupLoadout() {
    const int arena = MatchInfo::Current().SelectedLeague;
    if (_boosterController) _boosterController->SetupBoostersForCurrentMatch(arena);
    if (_specialAmmoController) _specialAmmoController->SetupAmmoForCurrentMatch(arena);
}

void GameManager::ApplyBoosters() {
    playerRifle->ApplyBoosters();
    _player->ApplyBoosters();
    enemyAiming->ApplyBoosters();
    enemyHiding->ApplySpeedBooster(MatchInfo::Current().BotBooster);
}

void GameManager::BeginMatch() {
    playerRifle->ResetGoldenBullet();
    enemyAiming->ResetGoldenBullet();
    ApplyBoosters();

    const bool tossed = IsRandomFirstShooterEnabled() && !IsTutorialLevel();
    // Overrides an earlier toss, so the tutorial always opens with the player.
    if (!tossed) _playerShootsFirst = true;
    MatchInfo::Current().PlayerShotFirst = _playerShootsFirst;
    if (!IsTutorialLevel()) OnMatchStarted();

    SetState(_playerShootsFirst ? GameState::PrepareAiming : GameState::Hiding);
    // The golden bullet goes to the side that shoots second. That side reloads only when its own
    // turn comes, so the bullet is enabled before its first magazine.
    if (tossed) _playerShootsFirst ? enemyAiming->EnableGoldenBullet() : playerRifle->EnableGoldenBullet();
}

void GameManager::StartTutorialLevel() { StartRoutine(OpenTutorialLevel()); }

Routine GameManager::OpenTutorialLevel() {
    LoadingTransition::ShowInstant();
    if (const auto offers = IOfferEngine::Find()) offers->ReportTransition("match_screen");
    co_await Seconds{TutorialLoadDelay};
    // The match starts from the callback, when the level is in place. `Restart` has to precede
    // `BeginMatch`, since it clears `_gameOver` and the old match's figures.
    _levelsManager->SetTutorialLevel([this] {
        LoadingTransition::Hide();
        Restart();
        enemyHiding->Object().SetActive(false);
        BeginMatch();
        LegacyAnalytics::LevelStarted();
    });
}

void GameManager::OnPlayerHit(BodyPartHandler& part, int damage, CombatDamageSource source) {
    if (!IsFighting()) return;
    MatchInfo& match = MatchInfo::Current();
    match.BotCombat.ReportDamage(damage, source, part.bodyPart);
    match.ReportRoundHit(source, part.bodyPart);
    // The aiming bot fired, but the hiding one is healed, since the bot's health is kept there.
    if (source == CombatDamageSource::DirectBullet) StealLife(*enemyHiding, match.BotAmmoType, part.bodyPart, damage);

    // A fatal hit leaves no pass running, whichever event comes first: after the health event
    // `_gameOver` prevents the start, and before it `EndMatch` stops what was started.
    OnEnemyOutOfAmmo();
    SetState(GameState::HittedPlayer);
    OnPlayerHitted(part, !_player->IsAlive());
}

void GameManager::OnEnemyHit(BodyPartHandler& part, int damage, CombatDamageSource source) {
    if (!IsFighting()) return;
    MatchInfo& match = MatchInfo::Current();
    match.PlayerCombat.ReportDamage(damage, source, part.bodyPart);
    match.ReportRoundHit(source, part.bodyPart);
    if (source == CombatDamageSource::DirectBullet) StealLife(*_player, match.PlayerAmmoType, part.bodyPart, damage);

    _bulletCamera->SwitchOff();
    // Does nothing when the prediction has already set this state.
    SetState(GameState::HittedEnemy);
    PassPlayerTurn(hittedStateDuration);
    // `PassPlayerTurn` comes first because it sets `_outOfAmmo`: a report of zero rounds from here
    // then cannot restart the pass with another delay.
    playerRifle->ClearAmmo();
    OnEnemyHitted(part, !enemyHiding->IsAlive() && !IsTutorialLevel());
}

void GameManager::OnEnemyHitPredicted(BodyPartHandler& part, Bullet& bullet, bool staysAlive) {
    // Only a headshot or a killing hit is followed by the bullet camera.
    if (part.bodyPart != BodyPart::Head && staysAlive) return;
    if (_gameOver || !IsFighting() || enemyHiding->RagdollActive() || _bulletCamera->IsOn()) return;
    _turnPass.Stop();  // The wipe must not cover the hit. The hit, or else the miss below, passes the turn.
    SetState(GameState::HittedEnemy);
    _bulletCamera->Follow(bullet, part.Object().Position(), [this] {
        if (!_gameOver) SetState(GameState::Hiding);
    });
}

// The share is a fraction, in spite of the field names: 0.3 of 50 damage restores 15 health.
// Without a controller or an effect it is 0 and nothing is healed.
void GameManager::StealLife(Body& shooter, SpecialAmmoType ammoType, BodyPart zone, int damage) {
    const SpecialAmmoEffect* effect = _specialAmmoController ? _specialAmmoController->GetConfig(ammoType) : nullptr;
    const float share = !effect ? 0 : zone == BodyPart::Head ? effect->healPercentHeadshot : effect->healPercent;
    if (share > 0) shooter.RestoreHealth(RoundToInt(share * float(damage)), true);
}

void GameManager::EndMatch(bool won) {
    // The first caller decides the result; a later call, even with the other outcome, is ignored.
    if (std::exchange(_gameOver, true)) return;
    MatchInfo::Current().MatchEnd = WallClock::UtcNow();
    won ? LegacyAnalytics::LevelCompleted() : LegacyAnalytics::LevelFail();
    // The stored level goes up by one after a defeat as well as after a win.
    LocalStorage::SetLevel(LocalStorage::GetLevel() + 1);
    if (const auto offers = IOfferEngine::Find()) offers->TrackGameRound();

    if (!won) enemyAiming->SetAiming(false);
    _turnPass.Stop();
    Tween::Delay(this, ResultDelay, [this, won] { ShowResult(won); });
}

void GameManager::ShowResult(bool won) {
    if (_boosterController) _boosterController->ResetBoosters();
    PlaySound(won ? _victorySound : _defeatSound);
    won ? _playerAiming->Victory() : enemyAiming->PlayVictory();
    SetState(won ? GameState::Victory : GameState::Defeat);
    won ? OnVictory() : OnDefeat();

    if (_weeklyMissions && !IsTutorialLevel()) {
        _weeklyMissions->ReportProgress(WeeklyMissionGoalType::PlayBattles, 1);
        if (won) _weeklyMissions->ReportProgress(WeeklyMissionGoalType::WinBattles, 1);
    }
    // No further lead-in will close the last round, so it is closed here, before the pending
    // details are flushed.
    CompleteRound();
    QVKAnalyticsHelper::Instance()->FlushPendingMiniLevelDetails();
}

}  // namespace Kestrane
