/*
 * Declares a window fed by the game manager's events, by profile changes and by direct calls.
 * Explosion code can reach it through IExplosionBanner alone.
 */
#pragma once

#include "Scripts/foundation/windows/TweenWindow.h"
#include "Scripts/match/explosions/IExplosionBanner.h"

namespace Kestrane {

class EnemyBehaviourProvider;
class GameManager;
class IPlayerProfile;
class OpponentInfo;
class ProgressBar;
class ShotInfo;
class Text;

/// The window of a running match: both health bars and the banners.
class GameplayUI : public TweenWindow, public IExplosionBanner {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Init(GameManager& gameManager);
    void Restart(const OpponentInfo& opponent);
    void ShowExplosionInfo(const std::string& label) override;

private:
    void Update() override;
    void ShowProfile();
    std::string BotStateText() const;

    Ref<ProgressBar> _playerHealthBar, _enemyHealthBar;
    // Two banners, so that a barrel's explosion does not replace the text of a hit shown at the
    // same time.
    Ref<ShotInfo> _shotInfo, _barrelShotInfo;
    Ref<Text> _botStateDebugLabel;
    Ref<IPlayerProfile> _playerProfileManager;
    Ref<EnemyBehaviourProvider> _enemyBehaviourProvider;
    // Set by Init, not injected.
    Ref<GameManager> _gameManager;
};

}  // namespace Kestrane
