/*
 * Parses the JSON texts of the offer sections into maps by id and plain lists, and keeps the
 * previous content of a section whose text is missing or does not parse. UpdateConfiguration takes
 * the sections in turn: DeserializeSection makes records of a text, and offers, popups and
 * triggers then go through BuildById, which indexes them. Of the checks on single offers, only the
 * one for cooldowns changes data; the others log. Sub-offers are resolved through the stored offer
 * map, so that map must be in place before they are checked or queried.
 */
#include "Scripts/shop/offers/config/OfferConfiguration.h"

#include <set>

#include "Engine/core/Format.h"
#include "Engine/core/Log.h"
#include "Scripts/shop/offers/config/OfferReader.h"

namespace Kestrane {
namespace {

// The values index both FileNames and SectionTexts, so their order has to stay that of the two
// arrays.
enum Section { Offers, PopupsAndTriggers, Shop, HomeButtons, UiExtensions };

// An exact match wins over one that differs in case; among the latter the first member is taken.
// The pointer leads into root, which has to outlive it.
const Json* FindSectionToken(const Json& root, std::string_view key, Section section) {
    if (const Json* exact = root.Find(key)) return exact;
    for (const auto& [name, value] : root.Members()) {
        if (!EqualsIgnoreCase(name, key)) continue;
        Log::Info(Format("OfferConfiguration.FindSectionToken: matched wrapper key {0} for expected key {1} in section {2}.", name, key,
                         OfferConfiguration::FileNames[section]));
        return &value;
    }
    return nullptr;
}

// A bare array is taken as the list itself, so [...] and {"offer_shop": [...]} read the same. A
// key that is present with a null value is returned without a warning, and the caller has to test
// for it.
const Json* FindList(const Json& root, std::string_view key, Section section) {
    if (root.IsArray()) return &root;
    if (const Json* list = root.IsObject() ? FindSectionToken(root, key, section) : nullptr) return list;
    const std::string fault = root.IsObject()
                                  ? Format("wrapper key not found: {0}", key)
                                  : Format("expected object root with wrapper key {0} or array root, found {1}", key, root.KindName());
    Log::Warning(Format("OfferConfiguration.DeserializeSection: {0} in section {1}. Keeping previous value.", fault,
                        OfferConfiguration::FileNames[section]));
    return nullptr;
}

// An empty optional tells the caller to keep what it has, while an empty vector replaces it:
// {"offer_shop": []} clears the shop items, {"offer_shop": null} leaves them.
template <class Record>
std::optional<std::vector<Record>> DeserializeSection(const IOfferEngine::SectionTexts& texts, Section section, std::string_view key) {
    const std::string_view name = OfferConfiguration::FileNames[section];
    if (!texts[section] || IsBlank(*texts[section])) {
        Log::Info(Format("OfferConfiguration.DeserializeSection: section is null or empty: {0}. Keeping previous value.", name));
        return {};
    }
    try {
        const Json root = Json::Parse(*texts[section]);
        // The records are built while root is alive, since list points into it. One entry that
        // throws JsonError discards the whole section, including the records read before it.
        if (const Json* list = FindList(root, key, section); list && !list->IsNull()) return ReadOfferRecords<Record>(*list);
    } catch (const JsonError& error) {
        Log::Error(Format("OfferConfiguration.DeserializeSection: failed to parse section {0}. {1}", name, error.what()));
    }
    return {};
}

// Unlike in DeserializeSection, a missing or null list counts as empty here, so an object with
// only offer_popup clears the triggers.
template <class Record>
std::vector<Record> ReadPopupSectionList(const Json& root, std::string_view key) {
    const Json* list = FindSectionToken(root, key, PopupsAndTriggers);
    return list && !list->IsNull() ? ReadOfferRecords<Record>(*list) : std::vector<Record>{};
}

/// How the messages about one of the maps name things.
struct MapNames {
    std::string_view step, record, id;
};

/// `check` sees every record that has an id, a repeated one too, before it is stored.
template <class Record, class Check>
OrderedMap<std::string, Record> BuildById(std::vector<Record> records, std::string Record::*idMember, MapNames names, Check check) {
    OrderedMap<std::string, Record> byId;
    for (size_t index = 0; index < records.size(); ++index) {
        // A copy, because the record is moved away below together with the id inside it.
        const std::string id = records[index].*idMember;
        if (id.empty()) {
            Log::Warning(
                Format("OfferConfiguration.{0}: skipping {1} with missing {2} at index {3}", names.step, names.record, names.id, index));
            continue;
        }
        if (byId.Contains(id))
            Log::Warning(
                Format("OfferConfiguration.{0}: duplicate {1} found, overwriting previous value. {1}={2}", names.step, names.id, id));
        // Has to come before the move, which empties the record. The check gets the record itself,
        // so what it changes is what gets stored.
        check(records[index]);
        byId[id] = std::move(records[index]);
    }
    return byId;
}

void DropUnknownCooldowns(Offer& offer) {
    std::erase_if(offer.cooldowns, [](const OfferCooldown& cooldown) {
        const std::string& type = cooldown.type;
        if (type == OfferCooldown::AfterPurchase || type == OfferCooldown::AfterDeactivation || type == OfferCooldown::AfterActivation)
            return false;
        Log::Warning(Format("OfferCooldownFactory.Create: unknown cooldown type '{0}'. Skipping.", type));
        return true;
    });
}

void WarnOnInvalidItems(const Offer& offer) {
    for (const OfferItemContent& item : offer.itemsList) {
        // Exactly one of the two should be set. Amount 5 without an attribute passes (true !=
        // false); amount 0 without one warns (false != false). An attribute of 0 still counts as
        // set. The item is kept either way.
        if (item.IsOfferReference() || (item.amount != 0) != item.HasDynamicAttribute()) continue;
        const char* fault =
            item.amount != 0 ? "both amount and dynamic_attribute; passing both to the game" : "neither amount nor dynamic_attribute";
        Log::Warning(Format("OfferConfiguration.WarnOnInvalidItems: item sets {0}. offerID={1} type={2}", fault, offer.offerID, item.type));
    }
}

void WarnOnInvalidButtons(const OfferPopup& popup) {
    // No buttons at all is accepted. Two buttons for three offers give a warning, but the popup is
    // stored all the same.
    if (popup.buttons.empty() || popup.buttons.size() == popup.offer_id.size()) return;
    Log::Warning(Format("OfferConfiguration.BuildPopupsById: buttons count ({0}) does not match offer_id count ({1}). popup_id={2}",
                        popup.buttons.size(), popup.offer_id.size(), popup.popup_id));
}

}  // namespace

void OfferConfiguration::UpdateConfiguration(const IOfferEngine::SectionTexts& texts) {
    Log::Info("OfferConfiguration.UpdateConfiguration called.");
    if (auto offers = DeserializeSection<Offer>(texts, Offers, "offer_items")) SetOffers(std::move(*offers));
    // Popups and triggers share one text, so they cannot use DeserializeSection, which takes a
    // single list from a section.
    UpdatePopupsAndTriggers(texts[PopupsAndTriggers]);
    if (auto items = DeserializeSection<OfferShopItem>(texts, Shop, "offer_shop")) _shopItems = std::move(*items);
    if (auto buttons = DeserializeSection<OfferHomeButton>(texts, HomeButtons, "offer_button")) _homeButtons = std::move(*buttons);
    if (auto extensions = DeserializeSection<OfferUiExtension>(texts, UiExtensions, "offer_uiExtension"))
        SetUiExtensions(std::move(*extensions));
    // Counts what is held now, so a section that was kept shows its old size.
    Log::Info(
        Format("OfferConfiguration.UpdateConfiguration: parsed offers={0}, popups={1}, triggers={2}, homeButtons={3}, shopItems={4}, "
               "uiExtensions={5}",
               _offersById.size(), _popupsById.size(), _triggersById.size(), _homeButtons.size(), _shopItems.size(), _uiExtensions.size()));
}

void OfferConfiguration::SetOffers(std::vector<Offer> offers) {
    _offersById = BuildById(std::move(offers), &Offer::offerID, {"BuildOffersById", "offer", "offerID"}, [](Offer& offer) {
        DropUnknownCooldowns(offer);
        WarnOnInvalidItems(offer);
    });
    // A second pass, because an offer may refer to one further down the file. GetOffer searches
    // _offersById, which holds the new offers only once BuildById has returned.
    for (const auto& [id, offer] : _offersById) WarnOnInvalidSubOffers(offer);
}

// Warns about the entries that GetSubOffers leaves out, so the two have to follow the same rules.
void OfferConfiguration::WarnOnInvalidSubOffers(const Offer& offer) const {
    std::set<std::string_view> seen;
    for (const OfferItemContent& item : offer.itemsList) {
        if (!item.IsOfferReference()) continue;
        const Offer* target = GetOffer(item.offer_id);
        // The insert comes last, so only usable references are remembered. With entries A, A and
        // B, where B is a bundle, the first A passes, the second is reported as a repeat and B as
        // a bundle.
        if (target && !IsBundle(*target) && seen.insert(item.offer_id).second) continue;
        const char* reason = !target             ? "no offer found"
                             : IsBundle(*target) ? "the offer it references is itself a bundle"
                                                 : "it repeats an earlier entry, which is granted once";
        Log::Warning(Format("OfferConfiguration: skipping sub-offer entry, {0}. offer_id={1} sub_offer_id={2}", reason, offer.offerID,
                            item.offer_id));
    }
}

void OfferConfiguration::UpdatePopupsAndTriggers(const std::optional<std::string>& text) {
    if (!text || IsBlank(*text))
        return Log::Info("OfferConfiguration.UpdatePopupsAndTriggers: section is null or empty, keeping previous value.");
    try {
        const Json root = Json::Parse(*text);
        // A text that is just null parses without an error, so it is caught here; both maps stay
        // as they are.
        if (root.IsNull()) return Log::Error("OfferConfiguration.UpdatePopupsAndTriggers: failed to parse popup/trigger section.");
        // Both lists are read before either map is replaced. A JsonError in the triggers therefore
        // leaves the old popups in place too, and the two maps keep coming from the same text.
        auto popups = ReadPopupSectionList<OfferPopup>(root, "offer_popup");
        auto triggers = ReadPopupSectionList<OfferTrigger>(root, "offer_trigger");
        _popupsById = BuildById(std::move(popups), &OfferPopup::popup_id, {"BuildPopupsById", "popup", "popup_id"}, WarnOnInvalidButtons);
        _triggersById = BuildById(std::move(triggers), &OfferTrigger::trigger_id, {"BuildTriggersById", "trigger", "trigger_id"},
                                  [](const OfferTrigger&) {});
    } catch (const JsonError& error) {
        Log::Error(Format("OfferConfiguration.UpdatePopupsAndTriggers: failed to parse popup/trigger section. {0}", error.what()));
    }
}

void OfferConfiguration::SetUiExtensions(std::vector<OfferUiExtension> extensions) {
    _uiExtensions = std::move(extensions);
    for (const OfferUiExtension& extension : _uiExtensions) {
        // Only this action needs a popup_id. The extension stays in the list despite the warning.
        if (extension.button_action != "popup" || !extension.popup_id.empty()) continue;
        Log::Warning(
            Format("OfferConfiguration: extension_id={0} has button_action=\"popup\" but popup_id is not set. This extension will produce "
                   "a broken popup action.",
                   extension.extension_id));
    }
}

// References go one level deep: a bundle is refused as a part, so a bundle that names itself
// yields null and following parts cannot loop.
const Offer* OfferConfiguration::GetSubOffer(const OfferItemContent& item) const {
    const Offer* offer = item.IsOfferReference() ? GetOffer(item.offer_id) : nullptr;
    return offer && !IsBundle(*offer) ? offer : nullptr;
}

std::vector<const Offer*> OfferConfiguration::GetSubOffers(const Offer& bundle) const {
    std::vector<const Offer*> parts;
    for (const OfferItemContent& item : bundle.itemsList) {
        // Equal ids lead to the same entry of the offer map, so comparing pointers is enough to
        // find repeats. Items A, B, A give A, B, in the order of itemsList.
        if (const Offer* part = GetSubOffer(item); part && std::ranges::count(parts, part) == 0) parts.push_back(part);
    }
    return parts;
}

// One reference is enough, even if the offer it names does not exist. Such an offer can then not
// be a part of another bundle.
bool OfferConfiguration::IsBundle(const Offer& offer) { return std::ranges::any_of(offer.itemsList, &OfferItemContent::IsOfferReference); }

}  // namespace Kestrane
