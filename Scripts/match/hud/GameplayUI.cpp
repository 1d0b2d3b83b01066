/*
 * Connects a match's events to the health bars and hit banners. Init subscribes to the game
 * manager and the profile, and Restart then fills in what belongs to one opponent. After that
 * health and hits arrive through events, while the debug label is polled in Update. Init has to
 * come before the label is shown, since its text is read from the game manager.
 */
#include "Scripts/match/hud/GameplayUI.h"

#include "Engine/core/Format.h"
#include "Engine/ui/Text.h"
#include "Scripts/foundation/helpers/FlagsDataBase.h"
#include "Scripts/match/bots/Enemy.h"
#include "Scripts/match/characters/BodyPartHandler.h"
#include "Scripts/match/flow/GameManager.h"
#include "Scripts/match/flow/MatchInfo.h"
#include "Scripts/match/hud/ProgressBar.h"
#include "Scripts/match/hud/ShotInfo.h"
#include "Scripts/match/opponents/EnemyBehaviourProvider.h"
#include "Scripts/match/opponents/OpponentInfo.h"
#include "Scripts/match/ports/MetaGame.h"

namespace Kestrane {

void GameplayUI::Describe(Fields& fields) {
    TweenWindow::Describe(fields);
    fields("playerHealthBar", _playerHealthBar)("enemyHealthBar", _enemyHealthBar)("_shotInfo", _shotInfo)("_barrelShotInfo",
                                                                                                           _barrelShotInfo);
    fields("_botStateDebugLabel", _botStateDebugLabel);
}

void GameplayUI::Inject(Container& services) {
    TweenWindow::Inject(services);
    services(_enemyBehaviourProvider)(_playerProfileManager);
}

void GameplayUI::Init(GameManager& gameManager) {
    _gameManager = &gameManager;
    gameManager.OnPlayerHPChanged.Subscribe(_playerHealthBar.Get(), &ProgressBar::SetValue);
    gameManager.OnEnemyHPChanged.Subscribe(_enemyHealthBar.Get(), &ProgressBar::SetValue);
    gameManager.OnPlayerHitted.Subscribe(this, [this](BodyPartHandler& zone, bool lethal) {
        // The banner shows the shooter's booster, so a hit on the player takes the bot's and a hit
        // on the enemy takes the player's.
        _shotInfo->Show(zone.bodyPart, true, lethal, MatchInfo::Current().BotBooster);
    });
    gameManager.OnEnemyHitted.Subscribe(this, [this](BodyPartHandler& zone, bool lethal) {
        _shotInfo->Show(zone.bodyPart, false, lethal, MatchInfo::Current().PlayerBooster);
    });
    _playerProfileManager->OnProfileChanged.Subscribe(this, &GameplayUI::ShowProfile);
}

// Clears both banners, so that nothing from the previous round stays up, and refreshes both bars'
// names, flags and portraits. Health values are not touched here; they come with the HP events.
void GameplayUI::Restart(const OpponentInfo& opponent) {
    _shotInfo->Init();
    _barrelShotInfo->Init();
    _enemyHealthBar->SetName(opponent.Nickname());
    _enemyHealthBar->SetFlag(opponent.Flag());
    _enemyHealthBar->SetAvatar(opponent.AvatarSprite());
    ShowProfile();
}

// Runs on Restart and again whenever the profile changes, so a new name or portrait shows during a
// match.
void GameplayUI::ShowProfile() {
    _playerHealthBar->SetName(_playerProfileManager->Nickname());
    _playerHealthBar->SetFlag(FlagsDataBase::TryGetByCountry(_playerProfileManager->CountryCode()));
    _playerHealthBar->SetAvatar(_playerProfileManager->Avatar());
}

// Explosions use the critical look at normal speed, without a booster mark.
void GameplayUI::ShowExplosionInfo(const std::string& label) { _barrelShotInfo->Show(true, BoosterType::None, 1.0f, label); }

void GameplayUI::Update() {
    const bool shown = _enemyBehaviourProvider->ShowBotStateDebugLabel();
    _botStateDebugLabel->Object().SetActive(shown);
    if (shown) _botStateDebugLabel->SetText(BotStateText());
}

// In the player's turn the bot hides, so its hiding state is shown; otherwise its shooting state.
// Remembering the player takes precedence over having seen them this turn, and both notes are
// dropped while the player is visible.
std::string GameplayUI::BotStateText() const {
    Enemy& bot = _gameManager->CurrentEnemy();
    if (_gameManager->IsPlayerTurn()) return Format("{0}  {1}", bot.CurrentHidingState(), bot.IsPanicking() ? " - Panic" : "");
    const char* memory = bot.RemembersPlayer() ? " - I remember where you are!" : bot.PlayerSeenThisTurn() ? " - Saw you this turn!" : "";
    return Format("{0}{1}", bot.CurrentShootingState(), bot.CurrentShootingState() == BotShootingState::PlayerVisible ? "" : memory);
}

}  // namespace Kestrane
