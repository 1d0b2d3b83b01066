/*
 * Draws a bot's rating and extra power from offset tables, looked up by the player's current
 * league and win streak.
 */
#include "Scripts/match/opponents/BotRatingProvider.h"

#include "Engine/core/Random.h"
#include "Scripts/match/rating/RatingHelper.h"

namespace Kestrane {

int BotRatingConfig::GetBotRating(int league, int winStreak, int playerRating) const {
    const Vec2i offset = Offset(league, winStreak);
    // Limits the drop to what the player has: a rating of 30 with offsets -50 to 10 draws from -30
    // up to 9, so the bot gets 0 to 39 without low results piling up at 0.
    const int low = std::max(offset.x, -std::max(playerRating, 0));
    return std::max(SaturateToInt(double(playerRating) + Random::Range(low, std::max(offset.y, low))), 0);
}

int BotRatingConfig::GetBotPowerOffset(int league, int winStreak) const {
    const Vec2i offset = Offset(league, winStreak);
    return std::max(Random::Range(offset.x, offset.y), 0);
}

int BotRatingProvider::GetBotRating(int cappedPlayerTrophy) const {
    return _botRatingConfig->GetBotRating(_ratingHelper->CurrentLeague(), _winStreakCounter->CurrentWinStreak(), cappedPlayerTrophy);
}

int BotRatingProvider::GetBotPowerOffset() const {
    return _botPowerConfig->GetBotPowerOffset(_ratingHelper->CurrentLeague(), _winStreakCounter->CurrentWinStreak());
}

}  // namespace Kestrane
