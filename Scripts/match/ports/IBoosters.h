#pragma once

namespace Kestrane {

/// What boosters do in a match. Implemented by `BoosterController`.
class IBoosters {
public:
    /// Picks the bot's booster, and writes both sides' to `MatchInfo`.
    virtual void SetupBoostersForCurrentMatch(int arenaIndex) = 0;
    /// Forgets the bot's booster.
    virtual void ResetBoosters() = 0;

    virtual int GetExtraBulletCount() const = 0;
    virtual float GetDamageMultiplier() const = 0;
    virtual float GetSpeedMultiplier() const = 0;

protected:
    ~IBoosters() = default;
};

}  // namespace Kestrane
