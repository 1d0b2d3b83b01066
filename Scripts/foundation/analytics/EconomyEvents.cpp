// The analytics events of currencies, skins and gear.
#include "Engine/core/Format.h"
#include "Scripts/foundation/analytics/QVKAnalyticsHelper.h"

namespace Kestrane {
namespace {

// Writes the fields that the three item events share. The level and both enums go out as strings.
void AddItem(EventParams& parameters, const AnalyticsItem& item) {
    parameters["item_id"] = item.id;
    parameters["item_type"] = EnumName(item.slot);
    // Stored levels start at 0 and reported ones at 1, so a stored 4 is sent as "5".
    parameters["item_level"] = ToString(item.level + 1);
    parameters["item_rarity"] = EnumName(item.rarity);
}

// Both keys are sent whichever stat the item has. A weapon with damage 12 and health left at 0
// gives "12" and "0".
void FillAtkHpStrings(EventParams& parameters, const AnalyticsItem& item) {
    parameters["item_ATK"] = ToString(item.damage);
    parameters["item_HP"] = ToString(item.health);
}

// An acquisition given by the caller wins, whatever `isGain` says. The flag only picks the
// fallback: gameplay for a gain, none for a loss or a plain change.
void AddAcquisition(EventParams& parameters, const std::optional<Acquisition>& given, bool isGain) {
    AnalyticsBlocks::AddAcquisitionParameters(parameters, given.value_or(isGain ? Acquisition::Gameplay() : Acquisition::None()));
}

}  // namespace

void QVKAnalyticsHelper::SendCurrencyTransaction(Text source, int delta, int finalAmount, Text currency) {
    SendEvent("currencyTransaction", WithPlayer({{"amount", delta}, {"balance", finalAmount}, {"source", source}, {"currency", currency}}));
}

void QVKAnalyticsHelper::SendCurrencyTransactionDetails(int delta, Text transactionType, Text source, Text currency, Text location,
                                                        OptionalText sourceType, int sourceLevel, OptionalText sourceDetails,
                                                        const std::optional<Acquisition>& acquisition) {
    // `source_level` is sent even at its default of 0, while the two optional texts below leave
    // their keys out when they are not given.
    EventParams parameters{{"amount", delta},      {"transaction_type", transactionType}, {"source", source}, {"currency", currency},
                           {"location", location}, {"source_level", sourceLevel}};
    if (sourceDetails) parameters["source_details"] = *sourceDetails;
    if (sourceType) parameters["source_type"] = *sourceType;
    // Only the exact text "earn" is a gain here. Any other transaction type without an acquisition
    // falls back to none.
    AddAcquisition(parameters, acquisition, transactionType == "earn");
    // WithPlayer takes the set by value and hands it back, so the result must be assigned before
    // the battle parameters can join it.
    parameters = WithPlayer(std::move(parameters));
    _blocks.AddBattleParameters(parameters);
    SendEvent("currencyTransactionDetails", std::move(parameters));
}

void QVKAnalyticsHelper::SkinPurchase(int skinIndex, Text skinName) {
    SendSkinEvent("skinPurchased", {{"skinIndex", skinIndex}, {"skinName", skinName}});
}

void QVKAnalyticsHelper::SkinAction(int skinIndex, Text skinName, int previousSkinIndex, Text previousSkinName) {
    SendSkinEvent("skinAction", {{"skinIndex", skinIndex},
                                 {"skinName", skinName},
                                 {"previous_skinIndex", previousSkinIndex},
                                 {"previous_skinName", previousSkinName}});
}

// Adds the same two groups as WithPlayer, with the battle index between them, for both skin
// events.
void QVKAnalyticsHelper::SendSkinEvent(Text eventName, EventParams parameters) {
    _blocks.AddMissionIdsParameters(parameters);
    parameters["battle_index"] = _blocks.GetBattleIndex();
    _blocks.AddPlayerProgressionSnapshotParameters(parameters);
    SendEvent(eventName, std::move(parameters));
}

void QVKAnalyticsHelper::ItemAction(Text actionType, const std::optional<AnalyticsItem>& item, const ItemActionDetails& details) {
    constexpr int ItemsInAMerge = 3;
    // Must stay ahead of the dereferences below. An absent item ends the call before anything is
    // built or sent.
    if (!item) return;
    EventParams parameters{{"action_type", actionType}};
    AddItem(parameters, *item);
    FillAtkHpStrings(parameters, *item);
    parameters["source_type"] = details.sourceType;
    // An empty text means "not given" here and for the upgrade location, so the key is left out.
    // `source_type` above has no such check and is sent even when empty.
    if (!details.receivedType.empty()) parameters["received_type"] = details.receivedType;
    if (details.upgradePrice) parameters["upgrade_price"] = *details.upgradePrice;
    // A merge is reported as the three items that go into it, any other action as one.
    parameters["amount"] = actionType == "merged" ? ItemsInAMerge : 1;
    if (!details.upgradeLocation.empty()) parameters["upgrade_location"] = details.upgradeLocation;
    AddAcquisition(parameters, details.acquisition, actionType == "received");
    parameters["battle_index"] = _blocks.GetBattleIndex();
    SendEvent("itemAction", WithPlayer(std::move(parameters)));
}

void QVKAnalyticsHelper::ItemEquipped(Text actionType, const std::optional<AnalyticsItem>& item) {
    if (!item) return;
    EventParams parameters;
    AddItem(parameters, *item);
    parameters["action_type"] = actionType;
    FillAtkHpStrings(parameters, *item);
    SendEvent("itemEquiped", WithPlayer(std::move(parameters)));  // Spelt so in the dashboards.
}

// Unlike the other two item events, this one leaves out damage and health. The price is a number,
// although the item's level is sent as a string.
void QVKAnalyticsHelper::LevelUpSuggestion(const std::optional<AnalyticsItem>& item, int cost, bool affordable) {
    if (!item) return;
    EventParams parameters;
    AddItem(parameters, *item);
    parameters["upgrade_price"] = cost;
    parameters["affordable"] = affordable;
    SendEvent("levelUpSuggestion", WithPlayer(std::move(parameters)));
}

}  // namespace Kestrane
