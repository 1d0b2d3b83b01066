/*
 * Works out the state of the totem offer from the configured ids, the offers the engine has loaded
 * and a few keys in local storage. The object caches no progress, so each question reads storage
 * again and the answers hold across restarts. Asking whether to show the offer or how much time is
 * left can also write, because the first eligible check starts the window. Purchases are recorded
 * under one key per step and one for the bundle, and these keys decide both what the bundle still
 * grants and when the whole offer is over.
 */
#include "Scripts/shop/totem/TotemOfferController.h"

#include "Engine/core/Format.h"
#include "Engine/core/Strings.h"
#include "Scripts/foundation/helpers/CountdownTextFormat.h"
#include "Scripts/foundation/storage/LocalStorage.h"
#include "Scripts/shop/offers/OfferAPI.h"

namespace Kestrane {
namespace {

// An empty id finds nothing, even if some offer has an empty id too. With duplicate ids the first
// offer in the list wins.
std::optional<Offer> FindOffer(const std::vector<Offer>& offers, const std::string& id) {
    if (id.empty()) return std::nullopt;
    for (const Offer& offer : offers) {
        if (EqualsIgnoreCase(offer.offerID, id)) return offer;
    }
    return std::nullopt;
}

/// Adds an item to a bundle's grant. Money and gems go into one item each, so that nothing bought is lost: the grant keeps only the
/// last item of each currency.
void AddItem(std::vector<OfferItemContent>& items, const OfferItemContent& item) {
    if (item.type == "money" || item.type == "gem") {
        // With 500 money already in the list, an item of 300 money raises that entry to 800 and
        // nothing is appended. Items of other types are appended as they come, even when a type
        // repeats.
        for (OfferItemContent& existing : items) {
            if (existing.type != item.type) continue;
            existing.amount += item.amount;
            return;
        }
    }
    items.push_back(item);
}

}  // namespace

std::vector<std::string> TotemOfferController::StepIds() const {
    return {_ids.totemOfferStep1Id, _ids.totemOfferStep2Id, _ids.totemOfferStep3Id};
}

TotemOfferContent TotemOfferController::GetContent() const {
    const std::vector<Offer> offers = OfferAPI::GetAllOffers();
    TotemOfferContent content;
    // An id without an offer still adds an empty entry, so index 0 stays step 1 and the size stays
    // three, which the popup compares with its own number of steps.
    for (const std::string& id : StepIds()) content.Steps.push_back(FindOffer(offers, id));
    content.AllTogetherOffer = FindOffer(offers, _ids.totemOfferAllId);
    return content;
}

bool TotemOfferController::IsStepPurchased(const std::string& offerId) const {
    return LocalStorage::GetInt(std::string(PurchaseKey) + offerId) == 1;
}

bool TotemOfferController::IsBundlePurchased() const { return LocalStorage::GetInt(PurchaseKey) == 1; }

bool TotemOfferController::IsFullyCompleted() const {
    // The bundle has to be asked about first: buying it sets its own key and leaves the step keys
    // alone, so the loop below would report the steps as still open.
    if (IsBundlePurchased()) return true;
    for (const std::string& id : StepIds()) {
        if (!IsStepPurchased(id)) return false;
    }
    return true;
}

bool TotemOfferController::IsBundle(const Offer& offer) const { return EqualsIgnoreCase(offer.offerID, _ids.totemOfferAllId); }

const std::string& TotemOfferController::AllTogetherOfferId() const { return _ids.totemOfferAllId; }

bool TotemOfferController::IsEligible() const {
    if (!LocalStorage::HasKey(LocalStorage::FirstInstallLocalKey) || LocalStorage::AppLaunchCount() <= 1) return false;
    const std::optional<DateTime> installed = LocalStorage::TryGetFirstInstallLocalDay();
    // This compares calendar days, not 24 hours: an install at 23:50 and a second launch at 00:10
    // already qualifies.
    return installed && WallClock::Today() > *installed;
}

std::optional<int64_t> TotemOfferController::WindowEnd() const {
    if (!LocalStorage::HasKey(LocalStorage::TotemOfferWindowEndUtcKey)) return std::nullopt;
    return ParseInt64(LocalStorage::GetString(LocalStorage::TotemOfferWindowEndUtcKey));
}

void TotemOfferController::StartWindowIfDue() {
    // The key stays in storage after the window runs out, and its mere presence prevents a second
    // window. Once everything is bought the key is gone, so the completion test has to block the
    // restart instead.
    if (IsFullyCompleted() || !IsEligible() || LocalStorage::HasKey(LocalStorage::TotemOfferWindowEndUtcKey)) return;
    // A window started at Unix second 1,000,000 ends at 1,172,800, as 48 hours are 172,800
    // seconds.
    LocalStorage::SetString(LocalStorage::TotemOfferWindowEndUtcKey,
                            ToString(WallClock::UtcNow().AddHours(WindowDurationHours).ToUnixSeconds()));
}

bool TotemOfferController::ShouldShowOnHome() {
    if (IsFullyCompleted() || !IsEligible()) return false;
    // This must run before the end is read, or the very first eligible check would find no window
    // and answer false.
    StartWindowIfDue();
    const std::optional<int64_t> end = WindowEnd();
    return end && WallClock::UnixSeconds() < *end;
}

TimeSpan TotemOfferController::GetTimeRemaining() {
    if (IsFullyCompleted() || !IsEligible()) return TimeSpan::Zero();
    StartWindowIfDue();
    const std::optional<int64_t> end = WindowEnd();
    // A missing end counts as no time left, and a past end gives a negative number that the next
    // line turns into zero.
    const int64_t left = end ? *end - WallClock::UnixSeconds() : 0;
    return left > 0 ? TimeSpan::FromSeconds(double(left)) : TimeSpan::Zero();
}

std::string TotemOfferController::GetCountdownText() {
    const TimeSpan left = GetTimeRemaining();
    return left <= TimeSpan::Zero() ? std::string() : CountdownTextFormat::FromTimeSpan(left);
}

Offer TotemOfferController::GetOfferToGrant(const Offer& offer) {
    if (!IsBundle(offer)) return offer;
    Offer grant = offer;
    // The bundle's own item list is dropped and rebuilt from the open steps, while the copy keeps
    // the bundle's id and price. If step 1 is already bought, only the items of steps 2 and 3 go
    // in.
    grant.itemsList.clear();
    for (const std::optional<Offer>& step : GetContent().Steps) {
        if (!step || IsStepPurchased(step->offerID)) continue;
        for (const OfferItemContent& item : step->itemsList) AddItem(grant.itemsList, item);
    }
    return grant;
}

void TotemOfferController::RecordPurchase(const Offer& offer) {
    if (IsBundle(offer)) {
        LocalStorage::SetInt(PurchaseKey, 1);
    } else {
        const TotemOfferContent content = GetContent();
        const bool isStep = std::any_of(content.Steps.begin(), content.Steps.end(), [&](const std::optional<Offer>& step) {
            return step && EqualsIgnoreCase(step->offerID, offer.offerID);
        });
        // An offer that is neither the bundle nor a step leaves storage untouched and raises no
        // event.
        if (!isStep) return;
        LocalStorage::SetInt(std::string(PurchaseKey) + offer.offerID, 1);
    }
    // This has to follow the writes above, because the completion test reads the keys they set.
    if (IsFullyCompleted()) LocalStorage::DeleteKey(LocalStorage::TotemOfferWindowEndUtcKey);
    OnProgressChanged();
}

void TotemOfferController::CheatDeletePurchases() {
    for (const std::string& id : StepIds()) LocalStorage::DeleteKey(std::string(PurchaseKey) + id);
    LocalStorage::DeleteKey(PurchaseKey);
    LocalStorage::DeleteKey(LocalStorage::TotemOfferWindowEndUtcKey);
}

void TotemOfferController::CheatSimulateSecondDay() {
    LocalStorage::CheatSimulateNextDaySecondLaunch();
    OnProgressChanged();
}

void TotemOfferController::CheatResetInstall() {
    // Without this key the player is not eligible, so the offer stays hidden until an install day
    // is stored again. Recorded purchases are kept.
    LocalStorage::DeleteKey(LocalStorage::FirstInstallLocalKey);
    LocalStorage::DeleteKey(LocalStorage::AppLaunchCountKey);
    LocalStorage::DeleteKey(LocalStorage::TotemOfferWindowEndUtcKey);
    LocalStorage::NotifyInstallLaunchStateChanged();
    OnProgressChanged();
}

void TotemOfferController::CheatExpireWindow() {
    // The end is moved one second into the past rather than deleted, since a missing key would let
    // the next check open a fresh window.
    LocalStorage::SetString(LocalStorage::TotemOfferWindowEndUtcKey, ToString(WallClock::UnixSeconds() - 1));
    OnProgressChanged();
}

}  // namespace Kestrane
