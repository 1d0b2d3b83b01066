#pragma once

#include "Engine/scene/Tween.h"
#include "Scripts/foundation/types/CombatTypes.h"
#include "Scripts/foundation/types/GameState.h"
#include "Scripts/foundation/types/LoadoutTypes.h"
#include "Scripts/match/flow/TurnCountdown.h"
#include "Scripts/match/flow/TurnPass.h"

namespace Kestrane {

class AnimatorAiming;
class AudioClipExtended;
class Body;
class BodyPartHandler;
class BotHidingVision;
class BotVisionCamera;
class Bullet;
class BulletCamera;
class Countdown;
class Enemy;
class FirstShooterRandomizationConfig;
class GameStateCamera;
class IBoosters;
class ISpecialAmmo;
class ITutorialLevel;
class IWeeklyMissionProgress;
class LevelController;
class LevelsManager;
class PlayerController;
class PlayerRifle;
class ShotClockConfig;
class SkinConfig;

/// Runs the duel. Four bodies are on stage: on the player's turn the first-person aiming view and the hiding bot, which carries the
/// bot's health; on the bot's turn the player's body and the aiming bot. The turns go
///
///     PrepareAiming > Aiming > (HittedEnemy) > [PrepareHiding, once] > Hiding > (HittedPlayer) > PrepareAiming ...
///
/// until a side's health is gone. A match is opened by `DetermineFirstShooter`, `Restart`, `SetOpponentSkin`, `LoadLevel`,
/// `SetupLoadout` and `BeginMatch`, in that order. All times are scaled seconds.
class GameManager : public Component {
public:
    /// After cameras and bodies are switched, and before the state's own work. A subscriber may set another state.
    Event<GameState> OnStateChanged;
    Event<int, int, bool> OnAmmoChanged, OnEnemyAmmoChanged;      ///< Rounds left, capacity, and whether one is golden.
    Event<int, int, bool> OnPlayerHPChanged, OnEnemyHPChanged;    ///< Health, its maximum, and whether to animate.
    Event<BodyPartHandler&, bool> OnPlayerHitted, OnEnemyHitted;  ///< The zone, and whether the hit ends the match.
    CountdownEvent prepareAimingCountdown, aimingCountdown, prepareHidingCountdown;
    Event<> OnRestarted;
    Event<> OnMatchStarted;          ///< Not in the tutorial.
    Event<> OnEnemyTurnPrepared;     ///< The bot's lead-in begins: the moment to lay out pickups.
    Event<> OnEnemyShootingStarted;  ///< The bot's lead-in is over. Not in the tutorial.
    Event<> OnVictory, OnDefeat;     ///< A second after the last hit, right after the state has changed.

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    GameState State() const { return _state; }
    bool IsPlayerTurn() const;
    bool IsEnemyTurn() const;
    bool IsGameOver() const { return _gameOver; }
    PlayerController& Player() const { return *_player; }
    PlayerRifle& GetPlayerRifle() const { return *playerRifle; }
    Enemy& HidingEnemy() const { return *enemyHiding; }
    Enemy& CurrentEnemy() const { return IsPlayerTurn() ? *enemyHiding : *enemyAiming; }

    void SetState(GameState state);
    /// Passes the player's turn after a second.
    void OnOutOfAmmo() { PassPlayerTurn(LastRoundDelay); }

    /// True when the player shoots first.
    bool DetermineFirstShooter();
    bool IsRandomFirstShooterEnabled() const;
    void Restart();
    void SetOpponentSkin(const SkinConfig& skin);
    void LoadLevel(int levelIndex);
    void SetupLoadout();
    void BeginMatch();
    /// Does all of the above for the scripted first match, behind the wipe.
    void StartTutorialLevel();

    /// Ends the match as won; does nothing when it is over already.
    void Victory() { EndMatch(true); }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    static constexpr int LeadInSeconds = 3;
    static constexpr float LastRoundDelay = 1;  ///< From the player's last shot to the wipe.

    bool IsTutorialLevel() const;
    bool IsFighting() const { return (IsPlayerTurn() || IsEnemyTurn()) && !HasAny(_state, GameState::Victory | GameState::Defeat); }

    // Turns: GameManager.cpp
    void FollowFighters();
    void FollowLevel(LevelController& level);
    void SetTimeScale(float scale);
    void SetStage();
    void LeaveMatch();
    void BeginStateWork();
    void CompleteRound();
    void LeadIn(CountdownEvent& view, Tween::Callback end);
    void BeginPlayerLeadIn();
    void EndPlayerLeadIn();
    void StartShotClock();
    void BeginEnemyLeadIn();
    void EndEnemyLeadIn();
    void OnAmmoChange(int bullets, int maxBullets, bool hasGoldenBullet, float transitionDelay);
    void PassPlayerTurn(float delay);
    void OnEnemyOutOfAmmo();

    // Opening, hits and the end: GameManagerMatch.cpp
    void ApplyBoosters();
    Routine OpenTutorialLevel();
    void OnPlayerHit(BodyPartHandler& part, int damage, CombatDamageSource source);
    void OnEnemyHit(BodyPartHandler& part, int damage, CombatDamageSource source);
    void OnEnemyHitPredicted(BodyPartHandler& part, Bullet& bullet, bool staysAlive);
    void StealLife(Body& shooter, SpecialAmmoType ammoType, BodyPart zone, int damage);
    void EndMatch(bool won);
    void ShowResult(bool won);

    bool _force60fps = false;
    float hittedStateDuration = 1;          ///< From the player's hit to the wipe.
    float _shotClockOutOfAmmoDuration = 3;  ///< From the shot clock's expiry to the wipe.
    float _lensDistortionDefault = 0.375f;  ///< Of the scope.
    Asset<FirstShooterRandomizationConfig> _firstShooterRandomizationConfig;
    Asset<ShotClockConfig> _shotClockConfig;
    Ref<PlayerController> _player;
    Ref<AnimatorAiming> _playerAiming;
    Ref<PlayerRifle> playerRifle;
    Ref<Enemy> enemyHiding, enemyAiming;
    Ref<BotVisionCamera> _enemyCoverCamera;
    Ref<BotHidingVision> botHidingVision;
    Ref<BulletCamera> _bulletCamera;
    Ref<Countdown> _prepareAimingView, _aimingView, _prepareHidingView;
    Asset<AudioClipExtended> _start, _shootSignal, _menuMusic, _victorySound, _defeatSound, clipSound, boltSound;

    Ref<LevelsManager> _levelsManager;
    Ref<ITutorialLevel> _tutorialManager;
    Ref<IBoosters> _boosterController;
    Ref<ISpecialAmmo> _specialAmmoController;
    Ref<IWeeklyMissionProgress> _weeklyMissions;

    GameState _state = GameState::None;
    int _stateChanges = 0;  ///< Lets a change notice that a subscriber has made another.
    std::vector<Ref<GameStateCamera>> _cameras;
    Ref<LevelController> _level;
    TurnCountdown _countdown{*this};
    TurnPass _turnPass{*this};
    Tween _delayedStateChange, _lensTween;
    bool _playerShootsFirst = true;
    bool _firstRound = false;  ///< The bot has not had a turn yet.
    bool _firstCoverSearch = false;
    bool _outOfAmmo = false;
    bool _gameOver = false;
};

}  // namespace Kestrane
