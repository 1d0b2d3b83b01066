// What the offer files configure, and what queries hand back. Members are named as in the files; those after "In answers" are filled in
// by the engine. A bound or cap of 0 or less is none.
#pragma once

#include "Engine/core/DateTime.h"
#include "Engine/core/Fields.h"

namespace Kestrane {

struct Offer;

struct OfferFlag {
    bool ask_confirmation = false;
    bool match_all_rules = false;  ///< Otherwise one passing rule is enough.

    void Describe(Fields& fields);
};

struct OfferItemContent {
    static constexpr std::string_view OfferReferenceType = "offer";

    std::string type;
    int amount = 0;
    std::optional<double> dynamic_attribute;  ///< Instead of an amount.
    std::string offer_id;                     ///< The sub-offer of a reference.
    // In answers
    std::shared_ptr<const Offer> offer;

    bool IsOfferReference() const { return type == OfferReferenceType; }
    bool HasDynamicAttribute() const { return dynamic_attribute.has_value(); }
    void Describe(Fields& fields);
};

struct OfferRule {
    std::string type;
    float min_value = 0, max_value = 0;  ///< Inclusive.
    bool sticky_active = false;          ///< Having passed once, it passes for good.
    std::string pack_ids;                ///< Store products, between commas.
    std::string item;

    void Describe(Fields& fields);
};

struct OfferLimit {
    static constexpr std::string_view Purchases = "purchase_limit", DailyPurchases = "daily_purchase_limit", Duration = "duration_limit";

    std::string type;
    bool finish_on_limit = false;  ///< The offer never comes back.
    int count = 0;
    int period = 0;                ///< Minutes from the first purchase.
    int time = 0;                  ///< Seconds from activation.
    std::vector<std::string> day;  ///< The weekdays on which a daily cap holds; all when empty.

    void Describe(Fields& fields);
};

struct OfferCooldown {
    static constexpr std::string_view AfterPurchase = "purchase_cooldown", AfterDeactivation = "active_cooldown",
                                      AfterActivation = "active_delay";

    std::string type;
    int cooldown_time = 0;
    std::string timeUnit;  ///< "seconds", "minutes" or "hours".
    int count = 0;         ///< A purchase cooldown follows every that many purchases.

    TimeSpan GetDuration() const;
    void Describe(Fields& fields);
};

struct Offer {
    std::vector<OfferItemContent> itemsList;
    std::string titleStringID, descriptionStringID, storeProductID, Name, offerID;
    OfferFlag flag;
    std::string priceDiscount, valueBonus;
    float priceValue = 0;
    std::string priceType;  ///< "iap", "gem", "rv" or "free".
    std::vector<std::optional<OfferRule>> rules;
    std::vector<std::optional<OfferLimit>> limits;
    std::vector<OfferCooldown> cooldowns;
    // In answers
    std::optional<DateTime> OnCooldownUntil;
    bool IsOwned = false;  ///< A purchased part of one of its pop-up's bundles.

    bool IsOnCooldown() const { return OnCooldownUntil > WallClock::UtcNow(); }
    int GemPrice() const;  ///< In whole gems, the fraction dropped.
    void Describe(Fields& fields);
};

struct OfferPopup {
    std::string popup_id, popup_name, assetId;
    std::vector<std::string> offer_id, buttons;  ///< One button for each offer.
    int max_count_session = 0, max_count_day = 0, max_count_lifetime = 0;
    int cooldown = 0, min_time_since_active = 0, max_time_since_active = 0;  ///< Seconds.
    int min_game_round = 0, max_game_round = 0;                              ///< Matches played.
    int min_level = 0, max_level = 0;                                        ///< Arenas, from 1.
    std::vector<std::optional<OfferRule>> rules;
    bool match_all_rules = false;
    // In answers
    std::vector<Offer> offers;
    std::string triggerId;

    void Describe(Fields& fields);
};

/// Opens pop-ups at a location, by how often the player has come there from another.
struct OfferTrigger {
    std::string trigger_id, location_source_id, location_id;
    int delay = 0;
    int max_popup_count = 0;  ///< At least one is shown.
    std::vector<std::string> popup_ids;
    OrderedMap<std::string, int> cooldown_per_popup;  ///< Seconds.
    bool alternating_popups = false;                  ///< Starts after the pop-up shown last.
    int offset_count = 0, show_every_x = 0;           ///< Transitions: the first that fires, and the step from there.

    bool FiresAt(int transitionCount) const;
    void Describe(Fields& fields);
};

struct OfferHomeButton {
    std::string homescreen_button_id, assetId;
    std::vector<std::string> offer_id;
    int column = 0, priority = 0;
    bool timer_visible = false;
    std::optional<int> timer_before_end;
    std::string action_type, id;
    // In answers
    std::vector<Offer> offers;

    void Describe(Fields& fields);
};

struct OfferShopItem {
    std::string shopItemId, offer_id, assetId, type;
    int priority = 0;
    std::string label_asset_id;
    bool show_when_inactive = false;  ///< Stays listed while a purchase limit that will end blocks it.
    bool show_purchase_counter = false, show_timer = false, focus_first_view = false, show_notification_on_activation = false;
    // In answers
    Offer offer;
    std::optional<DateTime> InactiveUntil;

    bool IsInactive() const { return InactiveUntil > WallClock::UtcNow(); }
    void Describe(Fields& fields);
};

/// An offer added to one of the game's screens.
struct OfferUiExtension {
    std::string extension_id, assetId, base_screen_id;
    std::vector<std::string> base_screen_params;  ///< One of them must be the screen's.
    std::optional<int> priority;                  ///< Ascending; none comes last.
    std::string offer_id, button_action, popup_id;
    std::optional<int> max_count_session, max_count_day;
    std::optional<int> cooldown, min_time_since_active, max_time_since_active;  ///< Seconds.
    // In answers
    Offer offer;

    void Describe(Fields& fields);
};

}  // namespace Kestrane
