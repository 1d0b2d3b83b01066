#pragma once

#include "Engine/scene/Template.h"
#include "Scripts/match/ports/IComebackPack.h"
#include "Scripts/shop/purchases/IAPHelper.h"

namespace Kestrane {

class RewardView;
class Text;

/// The result screen's offer after a lost match: the defeat-screen offer's rewards as tiles, its price and a buy button. A purchase is
/// granted at once and shown on the home screen, where the result screen's continue leads.
class ComebackPack : public Component, public IComebackPack {
public:
    static constexpr std::string_view Location = "comeback_pack_popup";

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;  ///< "HandlePurchaseClicked".
    void Inject(Container& services) override { services(_iap); }

    bool Init(std::function<void()> onPurchaseSuccess) override;
    void Close() override { _isClosed = true; }
    void HandlePurchaseClicked();

private:
    Prefab<RewardView> _rewardViewTemplate;
    Ref<SceneObject> _rewardsParent;
    Ref<Text> _priceText;
    Ref<IAPHelper> _iap;
    std::optional<Offer> _offer;
    std::function<void()> _onPurchaseSuccess;
    bool _isClosed = false;  ///< Bought, or its screen is leaving: it sells nothing more.
};

}  // namespace Kestrane
