/*
 * Drives the turns of a duel as a state machine fed by events from the fighters, the cameras and
 * the level. `SetState` is the one way from state to state: it drops what the old state had
 * pending, sets the stage, tells the subscribers and then starts the new state's own work. That
 * work runs countdowns whose ends change the state again, while spent ammo and hits hand the turn
 * over through `_turnPass`. `_gameOver` and `_outOfAmmo` keep late events from passing a turn
 * twice or after the end. A level must have arrived before the first lead-in, which reaches for
 * its veils.
 */
#include "Scripts/match/flow/GameManager.h"

#include "Engine/platform/Screen.h"
#include "Engine/render/PostEffects.h"
#include "Engine/scene/Scenes.h"
#include "Scripts/foundation/analytics/QVKAnalyticsHelper.h"
#include "Scripts/foundation/audio/AudioClipExtended.h"
#include "Scripts/foundation/ports/IOfferEngine.h"
#include "Scripts/foundation/ports/ITutorialLevel.h"
#include "Scripts/foundation/ports/IWeeklyMissionProgress.h"
#include "Scripts/foundation/settings/Settings.h"
#include "Scripts/foundation/startup/QvkBootstrap.h"
#include "Scripts/match/bots/Enemy.h"
#include "Scripts/match/bots/vision/BotHidingVision.h"
#include "Scripts/match/bots/vision/BotVisionCamera.h"
#include "Scripts/match/cameras/BulletCamera.h"
#include "Scripts/match/cameras/StateCameras.h"
#include "Scripts/match/characters/AnimatorAiming.h"
#include "Scripts/match/characters/PlayerController.h"
#include "Scripts/match/flow/MatchConfigs.h"
#include "Scripts/match/flow/MatchInfo.h"
#include "Scripts/match/hud/Countdown.h"
#include "Scripts/match/levels/LevelController.h"
#include "Scripts/match/levels/LevelsManager.h"
#include "Scripts/match/ports/IBoosters.h"
#include "Scripts/match/ports/ISpecialAmmo.h"
#include "Scripts/match/weapons/PlayerRifle.h"

namespace Kestrane {
namespace {

using enum GameState;

// Scaled seconds.
constexpr float FirstEnemyTurnHold = 1;
// From the bot's last round, or from its hit on the player, to the wipe.
constexpr float EnemyTurnEndDelay = 3;
constexpr float CoverRecheckDelay = 1;  ///< From a shot until the bot asks whether it still is covered.
constexpr float LensChangeDuration = 0.25f;
constexpr float MenuMusicDelay = 0.01f;  ///< Lets the tutorial claim the first launch before any music starts.

}  // namespace

void GameManager::Describe(Fields& fields) {
    fields("_force60fps", _force60fps)("hittedStateDuration", hittedStateDuration)("_lensDistortionDefault", _lensDistortionDefault);
    fields("_firstShooterRandomizationConfig", _firstShooterRandomizationConfig)("_shotClockConfig", _shotClockConfig);
    fields("_shotClockOutOfAmmoDuration", _shotClockOutOfAmmoDuration);
    fields("_player", _player)("_playerAiming", _playerAiming)("playerRifle", playerRifle)("_bulletCamera", _bulletCamera);
    fields("enemyHiding", enemyHiding)("enemyAiming", enemyAiming)("_enemyCoverCamera", _enemyCoverCamera)("botHidingVision",
                                                                                                           botHidingVision);
    fields("_prepareAimingView", _prepareAimingView)("_aimingView", _aimingView)("_prepareHidingView", _prepareHidingView);
    fields("_start", _start)("_shootSignal", _shootSignal)("_menuMusic", _menuMusic)("_victorySound", _victorySound);
    fields("_defeatSound", _defeatSound)("clipSound", clipSound)("boltSound", boltSound);
}

// Only the levels manager is required. The others may be absent, so they are tested before each
// use.
void GameManager::Inject(Container& services) {
    services(_levelsManager)
        .Optional(_tutorialManager)
        .Optional(_boosterController)
        .Optional(_specialAmmoController)
        .Optional(_weeklyMissions);
}

void GameManager::OnCreate() {
    // Inactive cameras are collected too, since `SetStage` has to be able to switch them on later.
    for (GameStateCamera* camera : FindAllInScenes<GameStateCamera>(Inactive::Include)) _cameras.emplace_back(camera);

    // The hiding bot judges its cover from where the player shoots.
    const Vec3 viewpoint = playerRifle->Object().Position() + Axis::Forward;
    _enemyCoverCamera->Object().SetPosition(viewpoint);
    // Only x and z follow the viewpoint; the vision keeps its own height.
    botHidingVision->Object().SetPosition({viewpoint.x, botHidingVision->Object().Position().y, viewpoint.z});

    FollowFighters();
    prepareAimingCountdown.Subscribe(_prepareAimingView.Get(), &Countdown::OnCountdown);
    aimingCountdown.Subscribe(_aimingView.Get(), &Countdown::OnCountdown);
    prepareHidingCountdown.Subscribe(_prepareHidingView.Get(), &Countdown::OnCountdown);
    _bulletCamera->OnTimeScaleChanged.Subscribe(this, &GameManager::SetTimeScale);
    // `_level` is filled by this event alone, so it stays empty until the first level is set.
    _levelsManager->OnLevelChanged.Subscribe(this, [this](const Arena&, LevelController& level) { FollowLevel(level); });
    Settings::OnMusicUpdated().Subscribe(this, [this](bool on) {
        if (on && _state == Menu) PlaySound(_menuMusic);
    });
    _player->InitAnimator();
    enemyHiding->InitAnimator();
}

void GameManager::FollowFighters() {
    playerRifle->OnShot.Subscribe(this, [] { MatchInfo::Current().PlayerCombat.RecordShotFired(); });
    playerRifle->OnBarrelHit.Subscribe(this, [] { MatchInfo::Current().PlayerCombat.RecordBarrelHit(); });
    playerRifle->OnAmmoChanged.Subscribe(this, [this](int left, int max, bool golden) { OnAmmoChange(left, max, golden, LastRoundDelay); });

    enemyAiming->OnShot.Subscribe(this, [] { MatchInfo::Current().BotCombat.RecordShotFired(); });
    enemyAiming->OnBarrelHit.Subscribe(this, [] { MatchInfo::Current().BotCombat.RecordBarrelHit(); });
    // Subscribers hear of the empty magazine before the turn starts to pass.
    enemyAiming->OnAmmoChanged.Subscribe(this, [this](int left, int max, bool golden) {
        OnEnemyAmmoChanged(left, max, golden);
        if (left == 0) OnEnemyOutOfAmmo();
    });

    _player->OnHitted.Subscribe(this, &GameManager::OnPlayerHit);
    _player->OnHealthChanged.Subscribe(this, [this](int hp, int max, bool animate) {
        OnPlayerHPChanged(hp, max, animate);
        if (hp == 0) EndMatch(false);
    });

    enemyHiding->OnHitted.Subscribe(this, &GameManager::OnEnemyHit);
    enemyHiding->OnPredictiveHitted.Subscribe(this, &GameManager::OnEnemyHitPredicted);
    enemyHiding->OnHealthChanged.Subscribe(this, [this](int hp, int max, bool animate) {
        OnEnemyHPChanged(hp, max, animate);
        // In the tutorial the bot's death does not end the match, so a win there has to come
        // through `Victory()`.
        if (hp == 0 && !IsTutorialLevel()) EndMatch(true);
    });
}

void GameManager::OnFirstFrame() {
    QvkBootstrap::EnsureSetup();
    if (_force60fps) Screen::SetTargetFrameRate(60);
    enemyHiding->SetCamera(*_enemyCoverCamera);
    // The hiding bot is its own target: together with the camera at the player's viewpoint, this
    // turns its sight test into a check of its own cover.
    enemyHiding->SetTarget(*enemyHiding);
    enemyAiming->SetTarget(*_player);
    // The state is still `None` here, so this is a real change and clears the stage through
    // `LeaveMatch`.
    SetState(Menu);
    if (const auto offers = IOfferEngine::Find()) offers->ReportTransition("entry_point");
}

void GameManager::FollowLevel(LevelController& level) {
    _level = &level;
    _player->SetBounds(level.MoveBound);
    enemyHiding->SetBounds(level.MoveBound);
    enemyHiding->SetCover(level.EnemyCovers);
    enemyHiding->SetMovingCovers(level.EnemyMovingCovers);
    enemyAiming->SetCover(level.Covers);
    playerRifle->SetBounds(level.ScopeBounds);
}

// `HittedEnemy` and `Victory` count as the player's turn, which keeps the aiming view and the
// struck bot on stage. `Victory` is qualified because inside the class the bare name finds the
// method `Victory()`.
bool GameManager::IsPlayerTurn() const { return HasAny(_state, Aiming | PrepareAiming | HittedEnemy | GameState::Victory); }

bool GameManager::IsEnemyTurn() const { return HasAny(_state, Hiding | PrepareHiding | HittedPlayer | Defeat); }

bool GameManager::IsTutorialLevel() const { return _tutorialManager && _tutorialManager->IsTutorialLevel(); }

void GameManager::SetState(GameState state) {
    // Setting the current state again does nothing: no event, and no restart of its countdown.
    if (state == _state) return;
    // A delayed change belongs to the state that asked for it, and would otherwise pull the match
    // out of the new one.
    _delayedStateChange.Kill();
    // The bot's first turn of a match is held back: `Hiding` becomes `PrepareHiding`, and a second
    // later `Hiding` is set again. `_firstRound` is cleared first, so the second call goes
    // through. With the lead-in of three seconds that follows, the bot starts to aim about four
    // seconds after the first call.
    if (state == Hiding && _firstRound && !IsTutorialLevel()) {
        enemyAiming->SetAiming(false);
        _firstRound = false;
        _delayedStateChange = Tween::Delay(this, FirstEnemyTurnHold, [this] { SetState(Hiding); });
        state = PrepareHiding;
    }
    _countdown.Stop();
    _state = state;
    SetStage();

    // A subscriber may call `SetState` from the event. If this change is number 5, the nested one
    // becomes 6 and does its own work; back here 5 no longer matches 6, so the work of a state
    // already left is not started.
    const int change = ++_stateChanges;
    OnStateChanged(state);
    if (change == _stateChanges) BeginStateWork();
}

void GameManager::SetStage() {
    // `HittedEnemy` is the state in which the bullet camera follows a shot, so it is the one that
    // must not cancel it.
    if (_state != HittedEnemy) _bulletCamera->Cancel();
    for (const Ref<GameStateCamera>& camera : _cameras) camera->SetActive(_state);
    if (_state == Menu) LeaveMatch();
    if (HasAny(_state, PrepareAiming | PrepareHiding)) {
        const Vec3 shooter = _state == PrepareAiming ? _playerAiming->Object().Position() : enemyAiming->Object().Position();
        PlaySound(clipSound, shooter);
        PlaySound(boltSound, shooter);
    }
    // At most one pair of bodies is active. In `Menu` neither turn test holds and all four are
    // off; in the tutorial both bots stay off.
    _playerAiming->Object().SetActive(IsPlayerTurn());
    _player->Object().SetActive(IsEnemyTurn());
    enemyHiding->Object().SetActive(IsPlayerTurn() && !IsTutorialLevel());
    enemyAiming->Object().SetActive(IsEnemyTurn() && !IsTutorialLevel());
}

void GameManager::LeaveMatch() {
    // A turn still being passed would otherwise set a fighting state after the return to the menu.
    _turnPass.Stop();
    MatchInfo::Current().ClearBattleContext();
    _levelsManager->Clear();
    Tween::Delay(this, MenuMusicDelay, [this] {
        // The tutorial is asked about when the delay ends, not when it begins.
        if (!IsTutorialLevel()) PlaySound(_menuMusic);
    });
}

// `PrepareHiding` has no work of its own. The player's lead-in runs in `PrepareAiming` and ends by
// setting `Aiming`, whereas the bot's runs inside `Hiding` and ends without a change of state.
void GameManager::BeginStateWork() {
    if (_state == PrepareAiming) BeginPlayerLeadIn();
    if (_state == Aiming) StartShotClock();
    if (_state == Hiding) BeginEnemyLeadIn();

    // The old tween is stopped so that two of them never write the same value. The new one starts
    // from the present distortion, so a change halfway through goes on without a jump.
    _lensTween.Kill();
    _lensTween = Tween::Value(this, PostEffects::Current().lensDistortion, _state == Aiming ? _lensDistortionDefault : 0,
                              LensChangeDuration, [](float intensity) { PostEffects::Current().lensDistortion = intensity; });
}

void GameManager::SetTimeScale(float scale) {
    Time::SetScale(scale);
    _player->SetTimeScale(scale);
    enemyHiding->SetTimeScale(scale);
    enemyAiming->SetTimeScale(scale);
    if (_level) _level->SetTimeScale(scale);
}

// Closes the open round, if there is one. Both lead-ins and the result call it, and the guard
// keeps a round from being reported twice. The report comes first, while the round still is in
// progress.
void GameManager::CompleteRound() {
    if (!MatchInfo::Current().RoundInProgress) return;
    QVKAnalyticsHelper::Instance()->RoundCompleted();
    MatchInfo::Current().EndRound();
}

// Runs `end` after three seconds. In the tutorial the countdown gets -1 and no callback, and a
// delay kept in `_delayedStateChange` calls `end` instead. `SetState` stops both, so leaving the
// state cancels the lead-in either way.
void GameManager::LeadIn(CountdownEvent& view, Tween::Callback end) {
    if (!IsTutorialLevel()) return _countdown.Start(LeadInSeconds, view, std::move(end));
    _countdown.Start(-1, view, nullptr);
    _delayedStateChange = Tween::Delay(this, LeadInSeconds, std::move(end));
}

void GameManager::BeginPlayerLeadIn() {
    // The bot's round has to be closed before `BeginRound` opens the player's.
    CompleteRound();
    MatchInfo& match = MatchInfo::Current();
    ++match.PlayerShootingRounds;
    match.ReportTurn();
    match.BeginRound(true);

    playerRifle->ClearAmmo();
    enemyHiding->DisableRagdoll();
    // The exchange passes true for the first search of a match and false for those after it. The
    // veil is up from here until `EndPlayerLeadIn`.
    enemyHiding->FindAndMoveToCover(true, std::exchange(_firstCoverSearch, false), true);
    _level->EnemySide->ShowVeil();
    LeadIn(prepareAimingCountdown, [this] { EndPlayerLeadIn(); });
}

void GameManager::EndPlayerLeadIn() {
    _level->EnemySide->HideVeil();
    SetState(Aiming);
    // The rifle, emptied at the start of the lead-in, is loaded only once `Aiming` is set, so
    // there is nothing to fire before the turn begins.
    playerRifle->Reload();
    MatchInfo::Current().PlayerCombat.AddShotsAvailable(playerRifle->MagazineCapacity());
    PlaySound(_shootSignal);
}

void GameManager::StartShotClock() {
    // Without a config, or in the tutorial, the limit is -1 instead of a number of seconds.
    _countdown.Start(_shotClockConfig && !IsTutorialLevel() ? _shotClockConfig->turnLimit : -1, aimingCountdown, [this] {
        ++MatchInfo::Current().PlayerShotClockExpireCount;
        playerRifle->ClearAmmo();
        // Reporting zero rounds passes the turn just as a last shot does, but after
        // `_shotClockOutOfAmmoDuration` instead of `LastRoundDelay`: by default three seconds
        // instead of one.
        OnAmmoChange(0, 0, false, _shotClockOutOfAmmoDuration);
    });
}

void GameManager::BeginEnemyLeadIn() {
    CompleteRound();
    MatchInfo& match = MatchInfo::Current();
    ++match.PlayerHidingRounds;
    match.BeginRound(false);

    enemyAiming->Reload();
    match.BotCombat.AddShotsAvailable(enemyAiming->MagazineCapacity());
    OnEnemyTurnPrepared();
    _player->DisableRagdoll();
    if (!IsTutorialLevel()) _level->PlayerSide->ShowVeil();
    LeadIn(prepareHidingCountdown, [this] { EndEnemyLeadIn(); });
}

void GameManager::EndEnemyLeadIn() {
    // The veil is lifted before the test below, so it does not stay up when the match has ended
    // during the lead-in.
    _level->PlayerSide->HideVeil();
    if (IsTutorialLevel() || _gameOver) return;
    enemyAiming->SetAiming(true);
    PlaySound(_start);
    OnEnemyShootingStarted();
}

// With a capacity of 5, a report of 5 only clears `_outOfAmmo`, 4 to 1 also make the bot recheck
// its cover a second later, and 0 passes the turn. While `_outOfAmmo` is set, further reports of
// zero do not start the pass again.
void GameManager::OnAmmoChange(int bullets, int maxBullets, bool hasGoldenBullet, float transitionDelay) {
    OnAmmoChanged(bullets, maxBullets, hasGoldenBullet);
    if (bullets == 0 && !_outOfAmmo) PassPlayerTurn(transitionDelay);
    if (bullets <= 0) return;
    _outOfAmmo = false;
    if (bullets != maxBullets) Tween::Delay(this, CoverRecheckDelay, [this] { enemyHiding->FindAndMoveToCover(false); });
}

void GameManager::PassPlayerTurn(float delay) {
    if (_gameOver) return;
    _outOfAmmo = true;
    // The shot clock must not run out while the turn is already being passed.
    _countdown.Stop();
    _turnPass.Start(delay, [this] { SetState(Hiding); });
}

// Also called when the player is hit, which ends the bot's turn whatever rounds it has left.
void GameManager::OnEnemyOutOfAmmo() {
    if (_gameOver) return;
    enemyAiming->SetAiming(false);
    _turnPass.Start(EnemyTurnEndDelay, [this] { SetState(PrepareAiming); });
}

}  // namespace Kestrane
