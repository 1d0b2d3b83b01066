#pragma once

#include "Scripts/foundation/menu_queue/MenuAction.h"
#include "Scripts/shop/offers/config/OfferRecords.h"
#include "Scripts/shop/totem/TotemOfferPopup.h"

namespace Kestrane {

class HomeScreenOfferButton;
class MenuActionQueue;
class OfferTemplateVisualLookup;
class StoreOfferItem;
class TabsManager;

/// Puts the offer engine's decisions on the home screen: the chain of offer pop-ups when the menu queue runs, the offer buttons along
/// the two edges, and the totem offer with its button and pop-up. It registers two menu actions, the pop-up chain and the totem.
class IAPPopupController : public Component {
public:
    static constexpr float TotemPollSeconds = 1;

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

private:
    using Chain = std::shared_ptr<const std::vector<OfferPopup>>;

    void OnCreate() override;
    void OnDestroy() override;
    void OnFirstFrame() override;
    void Update() override;

    void OnShopReady();
    void OnRealMoneyGrant();
    std::vector<OfferPopup> ShowablePopups() const;
    void RunChain(Chain popups, size_t index, MenuActionDone onDone);
    void ShowOfferPopup(const std::optional<OfferPopup>& popup, std::function<void()> onClose,
                        std::function<void()> onPurchaseRewardsGranted);
    /// Follows an offer pop-up's view until it has sold and shown what it sold, or has been closed.
    void FollowOfferPopup(StoreOfferItem& item, const std::string& popupId, const std::string& homeButtonId, std::function<void()> onClose,
                          std::function<void()> onPurchaseRewardsGranted);

    void SyncHomeOfferShellFromEligibility();
    bool IsEligible(const OfferHomeButton& entry) const;
    void SpawnButton(const OfferHomeButton& entry);
    void DestroyButton(const std::string& buttonId);
    void OnOfferButtonClicked(const std::string& buttonId);

    void UpdateTotemButton();
    void EnsureTotemPopup();
    void ShowTotemPopup(std::function<void()> onClosed);

    Ref<SceneObject> _popupParent, _buttonParentLeft, _buttonParentRight;
    Asset<OfferTemplateVisualLookup> _offerPopupTemplateVisualLookup;
    Prefab<TotemOfferPopup> _totemOfferPopupTemplate;
    Ref<HomeScreenOfferButton> _totemOfferButton;

    Ref<IAPHelper> _iap;
    Ref<TotemOfferController> _totem;
    Ref<TabsManager> _tabs;
    Ref<MenuActionQueue> _menuActionQueue;

    bool _isIAPInitialized = false;
    std::set<std::string> _openPopupIds;
    OrderedMap<std::string, Ref<HomeScreenOfferButton>> _activeButtons;  ///< By `homescreen_button_id`.
    OrderedMap<std::string, int> _activeButtonPriorities;
    Ref<TotemOfferPopup> _totemOfferPopup;
    float _totemUiPollTimer = 0;  ///< Seconds.
    std::unique_ptr<DelegateMenuAction> _offerAction, _totemAction;
};

}  // namespace Kestrane
