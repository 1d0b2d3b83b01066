#pragma once

#include <optional>
#include <string>

#include "Engine/core/DateTime.h"
#include "Scripts/foundation/types/CombatTypes.h"
#include "Scripts/foundation/types/CurrencyType.h"
#include "Scripts/foundation/types/LoadoutTypes.h"

namespace Kestrane {

// What analytics events say about the rest of the game. The class named on each interface implements it and is bound to it;
// while one is not bound, its parameters are zero or empty.

/// `LevelSelector`.
class ISelectedArena {
public:
    /// 0 for the first arena.
    virtual int CurrentLevelIndex() const = 0;

protected:
    ~ISelectedArena() = default;
};

/// `LevelsManager`.
class ILoadedLevel {
public:
    /// The name of the level template loaded last.
    virtual std::string LevelTemplateName() const = 0;
    virtual int VariantCounter() const = 0;

protected:
    ~ILoadedLevel() = default;
};

/// How far the player is through the current arena.
struct UserSegment {
    int arenaNumber = 0;
    int percentToNextArena = 0;
    int arenaStartTrophies = 0;
    int trophies = 0;
    int nextArenaTrophies = 0;
};

/// `RatingHelper`.
class ITrophyProgress {
public:
    virtual int PlayerRating() const = 0;
    /// Nothing when there is no arena table.
    virtual std::optional<UserSegment> TryGetUserSegmentTrophyProgress() const = 0;

protected:
    ~ITrophyProgress() = default;
};

/// `UIManager`.
class IOpponentName {
public:
    virtual std::string OpponentNickname() const = 0;

protected:
    ~IOpponentName() = default;
};

/// `CurrenciesManager`.
class IBalances {
public:
    /// `Money` or `Gem`.
    virtual int GetValue(CurrencyType currencyType) const = 0;

protected:
    ~IBalances() = default;
};

struct FighterStrength {
    int damage = 0;
    int health = 0;
    int power = 0;
};

/// `UpgradeManager`.
class IPlayerStrength {
public:
    virtual FighterStrength PlayerStrength() const = 0;

protected:
    ~IPlayerStrength() = default;
};

/// `EnemyBehaviourProvider`.
class IBotStrength {
public:
    virtual FighterStrength BotStrength() const = 0;
    virtual std::string BotPresetName() const = 0;

protected:
    ~IBotStrength() = default;
};

/// `WinStreakCounter`.
class IWinStreak {
public:
    virtual int CurrentWinStreak() const = 0;

protected:
    ~IWinStreak() = default;
};

struct LeagueStanding {
    int tournamentId = 0;
    int place = 0;
};

/// `HeadshotLeagueManager`.
class ILeagueStanding {
public:
    /// Nothing when no league runs, or during the tutorial.
    virtual std::optional<LeagueStanding> TryGetHeadshotTournamentAnalytics() const = 0;

protected:
    ~ILeagueStanding() = default;
};

/// The current battle, or the last one.
struct BattleFacts {
    struct Side {
        BoosterType booster = BoosterType::None;
        SpecialAmmoType ammo = SpecialAmmoType::Default;
        std::string combatJson;
    };

    struct Round {
        int index = 0;
        bool playerIsShooter = false;
        std::optional<CombatDamageSource> hitSource;  ///< Nothing for a round without a hit.
        BodyPart hitBodyPart = BodyPart::Head;
        std::string combatJson;
    };

    std::string uuid;  ///< Empty in the menu.
    int index = 0;
    TimeSpan duration;
    int shootingRounds = 0;  ///< The player's, like the rest of this group.
    int hidingRounds = 0;
    int headshots = 0;
    int shotClockExpiries = 0;
    bool shotFirst = false;
    Side player, bot;
    Round round;
};

/// A view of `MatchInfo`.
class IBattleRecord {
public:
    virtual BattleFacts CurrentBattle() const = 0;

protected:
    ~IBattleRecord() = default;
};

}  // namespace Kestrane
