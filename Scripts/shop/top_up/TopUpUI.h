#pragma once

#include "Scripts/foundation/windows/TweenWindow.h"
#include "Scripts/shop/top_up/TopUpManager.h"

namespace Kestrane {

class Button;
class CurrenciesManager;
class PriceButton;
class Text;

/// One entry of the top-up window: an amount, and a video or a pack's price to get it.
class TopUpOfferItem : public Component {
public:
    void Describe(Fields& fields) override;

    void SetupRv(int reward, std::function<void()> onClick);
    void SetupIAP(const TopUpManager::IapOffer& iap, std::function<void()> onClick);

private:
    void OnCreate() override;

    Ref<Text> _cashAmountText;
    Ref<Button> _purchaseButton;
    Ref<PriceButton> _priceButton;
    std::function<void()> _onClick;
};

/// The top-up window: what the player has and needs, a video for a fixed amount, and the packs sized to the gap. Without packs it shows
/// the video alone.
class TopUpUI : public TweenWindow {
public:
    static constexpr float DismissedDelay = 1;  ///< Unscaled seconds from hiding to `OnTopUpDismissed`.

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;  ///< Adds "WatchVideo" and "Dismiss".
    void Inject(Container& services) override;

private:
    void OnCreate() override;
    void ShowMoney(int gap, bool packsEnabled, const TopUpManager::Slots& slots);
    void ShowGems(int gap, const TopUpManager::Slots& slots);
    void FillPacks(const std::vector<Ref<TopUpOfferItem>>& items, const TopUpManager::Slots& slots);
    void WatchVideo(CurrencyType currency);
    void Buy(const std::shared_ptr<const TopUpManager::IapOffer>& pack, const Ref<TopUpOfferItem>& item);
    void Dismiss();

    Ref<Text> _amountText, _gapText, _descriptionText;
    Ref<Button> _rvButton;
    std::vector<Ref<Button>> _skipButtons;
    Ref<SceneObject> _oldUIParent, _newUIParent, _moneyOffersParent, _gemOffersParent;
    Ref<TopUpOfferItem> _newRvItemMoney, _rvItemGem;
    std::vector<Ref<TopUpOfferItem>> _iapMoneyItems, _iapGemItems;
    std::string _moneyDescription, _gemDescription;
    Ref<TopUpManager> _topUpManager;
    Ref<CurrenciesManager> _currenciesManager;
};

}  // namespace Kestrane
