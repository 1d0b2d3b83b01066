/*
 * Gives the offer records their field lists and a few small calculations. Each Describe pairs the
 * names used in the files with the members, and ReadOfferRecord fills a record from those pairs. A
 * member that is not listed is not read from the files, which is why those under "In answers" are
 * left out.
 */
#include "Scripts/shop/offers/config/OfferRecords.h"

#include "Engine/core/Format.h"
#include "Engine/core/Log.h"

namespace Kestrane {

// Units match exactly, so "Hours" or an empty unit falls through to minutes: a cooldown_time of 90
// then lasts 90 minutes, with a warning on each call.
TimeSpan OfferCooldown::GetDuration() const {
    if (timeUnit == "seconds") return TimeSpan::FromSeconds(cooldown_time);
    if (timeUnit == "hours") return TimeSpan::FromHours(cooldown_time);
    if (timeUnit != "minutes")
        Log::Warning(Format("OfferCooldownBase.GetDuration: unknown timeUnit '{0}'. Defaulting to minutes.", timeUnit));
    return TimeSpan::FromMinutes(cooldown_time);
}

bool OfferTrigger::FiresAt(int transitionCount) const {
    // A step of 0 or less counts as 1, which also keeps the remainder below from dividing by zero.
    const int every = std::max(show_every_x, 1);
    // Without an offset the first firing comes after one full step. Offset 2 and step 3 fire at 2,
    // 5, 8; offset 0 and step 3 at 3, 6, 9; with both 0 every transition from 1 on fires.
    const int first = offset_count > 0 ? offset_count : every;
    // The comparison has to guard the remainder, because a negative multiple also leaves 0: with
    // first 5 and step 3, a count of 2 would give -3 % 3 == 0 and fire too early.
    return transitionCount >= first && (transitionCount - first) % every == 0;
}

void OfferFlag::Describe(Fields& fields) { fields("ask_confirmation", ask_confirmation)("match_all_rules", match_all_rules); }

void OfferItemContent::Describe(Fields& fields) {
    fields("type", type)("amount", amount)("dynamic_attribute", dynamic_attribute)("offer_id", offer_id);
}

// pack_ids is one text, so it is not read as a string list and its commas stay in it.
void OfferRule::Describe(Fields& fields) {
    fields("type", type)("min_value", min_value)("max_value", max_value)("sticky_active", sticky_active)("pack_ids", pack_ids);
    fields("item", item);
}

void OfferLimit::Describe(Fields& fields) {
    fields("type", type)("finish_on_limit", finish_on_limit)("count", count)("period", period)("time", time)("day", day);
}

void OfferCooldown::Describe(Fields& fields) { fields("type", type)("cooldown_time", cooldown_time)("timeUnit", timeUnit)("count", count); }

// 4.99 gives 4. The limit to the int range matters because a plain cast of a larger value is
// undefined.
int Offer::GemPrice() const { return SaturateToInt(std::trunc(double(priceValue))); }

// The reader ignores case when it looks up names, so two fields of one record must differ in more
// than case.
void Offer::Describe(Fields& fields) {
    fields("itemsList", itemsList)("titleStringID", titleStringID)("descriptionStringID", descriptionStringID);
    fields("storeProductID", storeProductID)("Name", Name)("offerID", offerID)("flag", flag)("priceDiscount", priceDiscount);
    fields("valueBonus", valueBonus)("priceValue", priceValue)("priceType", priceType)("rules", rules)("limits", limits);
    fields("cooldowns", cooldowns);
}

// offer_id and buttons are string lists, so a popup with a single offer may give plain text for
// both.
void OfferPopup::Describe(Fields& fields) {
    fields("popup_id", popup_id)("popup_name", popup_name)("assetId", assetId)("offer_id", offer_id)("buttons", buttons);
    fields("max_count_session", max_count_session)("max_count_day", max_count_day)("cooldown", cooldown);
    fields("max_count_lifetime", max_count_lifetime)("min_time_since_active", min_time_since_active);
    fields("max_time_since_active", max_time_since_active)("min_game_round", min_game_round)("max_game_round", max_game_round);
    fields("min_level", min_level)("max_level", max_level)("rules", rules)("match_all_rules", match_all_rules);
}

// popup_ids may be a single text as well, and the numbers in cooldown_per_popup may be quoted.
void OfferTrigger::Describe(Fields& fields) {
    fields("trigger_id", trigger_id)("location_source_id", location_source_id)("location_id", location_id)("delay", delay);
    fields("max_popup_count", max_popup_count)("popup_ids", popup_ids)("cooldown_per_popup", cooldown_per_popup);
    fields("alternating_popups", alternating_popups)("offset_count", offset_count)("show_every_x", show_every_x);
}

// timer_before_end is optional, so a button without it can be told from one that sets 0.
void OfferHomeButton::Describe(Fields& fields) {
    fields("homescreen_button_id", homescreen_button_id)("assetId", assetId)("offer_id", offer_id)("column", column);
    fields("priority", priority)("timer_visible", timer_visible)("timer_before_end", timer_before_end)("action_type", action_type);
    fields("id", id);
}

// Here offer_id is a single text, not a list as in popups and home buttons.
void OfferShopItem::Describe(Fields& fields) {
    fields("shopItemId", shopItemId)("offer_id", offer_id)("assetId", assetId)("type", type)("priority", priority);
    fields("label_asset_id", label_asset_id)("show_when_inactive", show_when_inactive)("show_purchase_counter", show_purchase_counter);
    fields("show_timer", show_timer)("focus_first_view", focus_first_view);
    fields("show_notification_on_activation", show_notification_on_activation);
}

// The caps and times are optional here, unlike those of the same names in OfferPopup: a blank
// max_count_session reads as null for an extension and as 0 for a popup.
void OfferUiExtension::Describe(Fields& fields) {
    fields("extension_id", extension_id)("assetId", assetId)("base_screen_id", base_screen_id);
    fields("base_screen_params", base_screen_params)("priority", priority)("offer_id", offer_id)("button_action", button_action);
    fields("popup_id", popup_id)("max_count_session", max_count_session)("max_count_day", max_count_day)("cooldown", cooldown);
    fields("min_time_since_active", min_time_since_active)("max_time_since_active", max_time_since_active);
}

}  // namespace Kestrane
