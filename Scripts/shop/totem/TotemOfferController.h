#pragma once

#include "Engine/core/DateTime.h"
#include "Scripts/shop/purchases/IAPHelper.h"

namespace Kestrane {

/// The three steps of the totem offer, each none when no offer has its id, and the bundle of the steps.
struct TotemOfferContent {
    std::vector<std::optional<Offer>> Steps;  ///< Always three, steps 1 to 3.
    std::optional<Offer> AllTogetherOffer;
};

/// The totem offer: three steps bought one by one, or a bundle of those not bought yet. It comes from the second launch on a day after
/// the install day, lasts 48 hours from the first time it is found eligible, and never comes back once its window has run out or all
/// of it has been bought. The offers are the engine's; this keeps the schedule and what has been bought, in the store.
class TotemOfferController final : public Tracked, public IStepOfferPurchases {
public:
    static constexpr std::string_view PurchaseKey = "totem_offer_step_purchased_";  ///< Plus a step's id; alone, the bundle's.
    static constexpr int WindowDurationHours = 48;

    Event<> OnProgressChanged;  ///< Something was bought, or the schedule was changed by hand.

    explicit TotemOfferController(const IAPOfferIdsConfig& ids) : _ids(ids) {}

    TotemOfferContent GetContent() const;
    /// Starts the window on the first check that finds the player eligible.
    bool ShouldShowOnHome();
    bool IsFullyCompleted() const;
    TimeSpan GetTimeRemaining();
    std::string GetCountdownText();  ///< Empty when no time is left.

    /// For the bundle, a copy holding the items of the steps not bought yet, their money summed into one item and their gems into one.
    Offer GetOfferToGrant(const Offer& offer) override;
    void RecordPurchase(const Offer& offer) override;

    bool IsStepPurchased(const std::string& offerId) const;
    bool IsBundlePurchased() const;
    bool IsBundle(const Offer& offer) const;
    const std::string& AllTogetherOfferId() const;

    // For testing by hand.
    void CheatDeletePurchases();
    void CheatSimulateSecondDay();
    void CheatResetInstall();
    void CheatExpireWindow();

private:
    bool IsEligible() const;
    std::optional<int64_t> WindowEnd() const;
    void StartWindowIfDue();
    std::vector<std::string> StepIds() const;

    IAPOfferIdsConfig _ids;
};

}  // namespace Kestrane
