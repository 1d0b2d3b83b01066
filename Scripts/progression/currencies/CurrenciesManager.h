/*
 * Gives other systems one place to read balances and trophies, spend money and look up match
 * prizes. CurrenciesManager holds no amounts itself: each call goes on to a Currency or to the
 * rating helper. MoneyRewardProvider reads its prizes from a MoneyRewardsConfig asset, by the
 * given league or the player's current one.
 */
#pragma once

#include "Scripts/foundation/helpers/MonoSingleton.h"
#include "Scripts/foundation/ports/AnalyticsSources.h"
#include "Scripts/progression/currencies/Currency.h"
#include "Scripts/progression/skins/IWallet.h"

namespace Kestrane {

class RatingHelper;

/// The way to the two currencies.
class CurrenciesManager : public MonoSingleton<CurrenciesManager>, public IBalances, public IWallet {
public:
    void Describe(Fields& fields) override { fields("moneyCurrency", _moneyCurrency)("gemCurrency", _gemCurrency); }
    void Inject(Container& services) override { services(_ratingHelper); }

    /// Throws for anything but `Money` and `Gem`.
    Currency& GetCurrency(CurrencyType currencyType) const;
    // Throws for the same types as GetCurrency, which it goes through.
    int GetValue(CurrencyType currencyType) const override { return GetCurrency(currencyType).Value(); }

    int Money() const override { return _moneyCurrency->Value(); }
    int Trophies() const override;
    // The cost is given as a positive number and added as a negative one: a cost of 50 reaches Add
    // as -50.
    void Spend(int money, const std::string& reason) override { _moneyCurrency->Add(-money, reason); }

private:
    void OnCreate() override;

    Ref<Currency> _moneyCurrency, _gemCurrency;
    Ref<RatingHelper> _ratingHelper;
};

struct MoneyRewardsConfig : DataAsset {
    int TutorialRewardMoney = 150;
    // Starts with one default entry, so the list is not empty before data fills it.
    std::vector<LeagueRewardsData> LeaguesData{{}};

    void Describe(Fields& fields) override { fields("TutorialRewardMoney", TutorialRewardMoney)("LeaguesData", LeaguesData); }
};

/// The money that matches pay.
class MoneyRewardProvider : public Component, public IMatchPrizes {
public:
    void Describe(Fields& fields) override { fields("config", _config); }
    void Inject(Container& services) override { services(_ratingHelper); }

    LeagueRewardsData GetMoneyReward() const;  ///< In the player's highest arena.
    LeagueRewardsData GetMoneyReward(int league) const override;
    int GetTutorialReward() const override { return _config->TutorialRewardMoney; }

private:
    Asset<MoneyRewardsConfig> _config;
    Ref<RatingHelper> _ratingHelper;
};

}  // namespace Kestrane
