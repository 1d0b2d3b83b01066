#pragma once

#include "Engine/scene/Component.h"

namespace Kestrane {

class IWinStreak;
class RatingHelper;

/// A league's entry in a list by league; beyond either end, the nearest.
template <class T>
const T& ForLeague(const std::vector<T>& leagues, int league) {
    return leagues.at(Clamp(league, 0, int(leagues.size()) - 1));
}

/// The row of a win streak: beyond the table, the nearest; in a gap, the first.
template <class Row>
const Row& ForWinStreak(const std::vector<Row>& rows, int streak) {
    const Row& first = rows.at(0);
    const auto [lowest, highest] = std::ranges::minmax(rows, {}, &Row::WinStreak);
    const auto row = std::ranges::find(rows, Clamp(streak, lowest.WinStreak, highest.WinStreak), &Row::WinStreak);
    return row == rows.end() ? first : *row;
}

struct BotRatingOffset {
    int WinStreak = 0;
    Vec2i Offset{0};  ///< From the first up to, but excluding, the second.

    void Describe(Fields& fields) { fields("WinStreak", WinStreak)("Offset", Offset); }
};

struct LeagueRatingOffset {
    std::vector<BotRatingOffset> WinStreaksOffsets;

    void Describe(Fields& fields) { fields("WinStreaksOffsets", WinStreaksOffsets); }
};

/// By how much the opponent outranks or overpowers the player, by league and win streak.
class BotRatingConfig : public DataAsset {
public:
    void Describe(Fields& fields) override { fields("leagueOffsets", _leagueOffsets); }

    int GetBotRating(int league, int winStreak, int playerRating) const;
    int GetBotPowerOffset(int league, int winStreak) const;  ///< Percent, never negative.

private:
    Vec2i Offset(int league, int winStreak) const {
        return ForWinStreak(ForLeague(_leagueOffsets, league).WinStreaksOffsets, winStreak).Offset;
    }

    std::vector<LeagueRatingOffset> _leagueOffsets;
};

class BotRatingProvider : public Component {
public:
    void Describe(Fields& fields) override { fields("botRatingConfig", _botRatingConfig)("botPowerConfig", _botPowerConfig); }
    void Inject(Container& services) override { services(_ratingHelper)(_winStreakCounter); }

    int GetBotRating(int cappedPlayerTrophy) const;
    int GetBotPowerOffset() const;

private:
    Asset<BotRatingConfig> _botRatingConfig, _botPowerConfig;
    Ref<RatingHelper> _ratingHelper;
    Ref<IWinStreak> _winStreakCounter;
};

}  // namespace Kestrane
