/*
 * Looks up the two currencies and the player's rating, and raises OnChanged when money or rating
 * changes; a change in gems does not raise it.
 */
#include "Scripts/progression/currencies/CurrenciesManager.h"

#include "Scripts/match/opponents/BotRatingProvider.h"
#include "Scripts/match/rating/RatingHelper.h"

namespace Kestrane {

void CurrenciesManager::OnCreate() {
    MonoSingleton::OnCreate();
    _moneyCurrency->OnValueChanged.Subscribe(this, [this] { OnChanged(); });
    _ratingHelper->Rating().OnUpdated.Subscribe(this, [this] { OnChanged(); });
}

// The check has to come first, since the choice below would answer any type other than `Gem` with
// money.
Currency& CurrenciesManager::GetCurrency(CurrencyType currencyType) const {
    if (!CurrencyTypeKind::IsMoneyOrGem(currencyType)) throw std::out_of_range("currencyType: " + EnumName(currencyType));
    return currencyType == CurrencyType::Gem ? *_gemCurrency : *_moneyCurrency;
}

int CurrenciesManager::Trophies() const { return _ratingHelper->PlayerRating(); }

LeagueRewardsData MoneyRewardProvider::GetMoneyReward() const { return GetMoneyReward(_ratingHelper->CurrentLeague()); }

LeagueRewardsData MoneyRewardProvider::GetMoneyReward(int league) const { return ForLeague(_config->LeaguesData, league); }

}  // namespace Kestrane
