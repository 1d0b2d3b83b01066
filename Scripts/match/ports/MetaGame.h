// What the match's screens need of the game around them.
#pragma once

#include "Engine/scene/Tween.h"

namespace Kestrane {

class OpponentInfo;
class SkinConfig;
class Sprite;

/// What one match in an arena pays.
struct LeagueRewardsData {
    int RewardMoneyWin = 100, RewardMoneyLose = 50;
    int RewardMoneyHeadshot = 20;  ///< For each.

    void Describe(Fields& fields) {
        fields("RewardMoneyWin", RewardMoneyWin)("RewardMoneyLose", RewardMoneyLose)("RewardMoneyHeadshot", RewardMoneyHeadshot);
    }
};

/// Implemented by `MoneyRewardProvider`.
class IMatchPrizes {
public:
    virtual LeagueRewardsData GetMoneyReward(int league) const = 0;
    virtual int GetTutorialReward() const = 0;

protected:
    ~IMatchPrizes() = default;
};

/// The player's money. Implemented by `Currency`.
class IMoney {
public:
    /// A negative amount spends. It never refuses: whoever spends checks the balance first.
    virtual void Add(int value, const std::string& source) = 0;
    /// Adds at once, but keeps the labels at the old number until `PlayRewardAnimation` has brought the amount to them.
    virtual void AddForRewardAnimation(int value, const std::string& source) = 0;
    virtual Tween PlayRewardAnimation(Vec2 screenPosition, int value, SceneObject* customTarget = nullptr) = 0;
    /// What rewards are multiplied by in that arena.
    virtual int FindArenaScale(int arena) const = 0;

protected:
    ~IMoney() = default;
};

/// The chest track of the home screen. Implemented by `GearChestController`.
class IChestTrack {
public:
    /// The trophies at which a new player's first chest is ready; 0 without a track.
    virtual int FirstChestTrophyRequirement() const = 0;

protected:
    ~IChestTrack() = default;
};

/// Implemented by `PlayerProfileManager`.
class IPlayerProfile {
public:
    Event<> OnProfileChanged;

    virtual std::string Nickname() const = 0;
    virtual std::string CountryCode() const = 0;  ///< Empty until it is known.
    virtual Asset<Sprite> Avatar() const = 0;     ///< Empty when the player has chosen no picture.

protected:
    ~IPlayerProfile() = default;
};

/// Implemented by `OpponentWardrobe`.
class IOpponentSkins {
public:
    virtual const SkinConfig& NextOpponentSkin() = 0;

protected:
    ~IOpponentSkins() = default;
};

/// Implemented by `Menu`.
class IHomeScreen {
public:
    Event<int> OnOpponentFounded;  ///< The search is over; with the chosen arena's index.

    virtual void SetOpponent(const OpponentInfo& info, bool playerShootsFirst, bool showFirstShooterRevolverReveal) = 0;
    /// The player is back from a match.
    virtual void Restart() = 0;

protected:
    ~IHomeScreen() = default;
};

}  // namespace Kestrane
