// What has been shown, and whether it may be shown again.
#pragma once

#include "Scripts/shop/offers/rules/GameInfo.h"
#include "Scripts/shop/offers/state/OfferActivationManager.h"
#include "Scripts/shop/offers/state/OfferCounters.h"

namespace Kestrane {

/// The recent displays of one pop-up or extension.
struct DisplayCounts {
    // In Unix seconds; 0 means never shown.
    int64_t lastShowTimestamp = 0;
    // Belongs to lastDayShown, which may be long past, so read it through Today() and not
    // directly.
    int showCountForLastDay = 0;
    // The local date as yyyy-MM-dd, empty before the first display and therefore equal to no real
    // day.
    std::string lastDayShown;
    int showCountForCurrentSession = 0;
    // The session that showCountForCurrentSession belongs to. It is the session of the last
    // display, not necessarily the running one.
    int64_t currentSessionId = 0;

    int Today() const { return lastDayShown == OfferDayKey::Today() ? showCountForLastDay : 0; }
    int InSession(int64_t session) const { return currentSessionId == session ? showCountForCurrentSession : 0; }
    // Records one display now, moving the day and session counts on to today and the given session
    // first.
    void Add(int64_t session);
    void DescribeCounts(Fields& fields);
};

// Joins its own display records with round events, the current level and activation times. It
// holds references to the three sources, so they must outlive it.
class OfferPopupDisplayManager {
public:
    OfferPopupDisplayManager(const IGameInfoProvider& game, const OfferEventManager& events, const OfferActivationManager& activations)
        : _game(game), _events(events), _activations(activations) {}

    void RecordPopupShown(const std::string& popupId);
    bool CanShowPopup(const OfferPopup& popup) const;

private:
    struct PopupDisplayRecord : DisplayCounts {
        // Outside DisplayCounts, so a new day or session does not touch it and RecordPopupShown
        // must raise it separately.
        int lifetimeShowCount = 0;

        void Describe(Fields& fields);
    };

    // Gives 0 when the provider throws.
    int CurrentLevel() const;
    int64_t SecondsSinceActive(const OfferPopup& popup) const;

    const IGameInfoProvider& _game;
    const OfferEventManager& _events;
    const OfferActivationManager& _activations;
    SavedMap<PopupDisplayRecord> _records{"zrosp_offer_popup_display_manager", "OfferPopupDisplayManager.LoadState: failed to load state."};
};

// Holds a cooldown per pair of trigger and pop-up, apart from the pop-up's own cooldown in
// OfferPopupDisplayManager. The length is passed in with each check, so a changed setting applies
// to displays already recorded.
class OfferTriggerCooldownManager {
public:
    void RecordPopupShown(const std::string& triggerId, const std::string& popupId);
    bool CanShowPopup(const std::string& triggerId, const std::string& popupId, int cooldownSeconds) const;

private:
    // Keyed by "triggerId::popupId", with the Unix seconds of the last display as value.
    SavedMap<int64_t> _lastShown{"zrosp_offer_trigger_cooldown_manager", "OfferTriggerCooldownManager.LoadState: failed to load state."};
};

// Stores only the id shown last and no position, so the rotation carries on when the list is
// reordered or extended between calls.
class OfferTriggerRotationManager {
public:
    void RecordPopupShown(const std::string& triggerId, const std::string& popupId);
    /// Empty when it has shown none.
    std::string GetLastPopupIdForTrigger(std::string_view triggerId) const { return _lastPopups->GetOr(triggerId, {}); }
    /// The one after the pop-up it showed last, round the list; the first when that one is not listed. None for an empty trigger id or
    /// list.
    std::optional<std::string> GetNextPopupId(std::string_view triggerId, const std::vector<std::string>& popupIds) const;

private:
    SavedMap<std::string> _lastPopups{"zrosp_offer_trigger_rotation_manager",
                                      "OfferTriggerRotationManager.LoadState: failed to load state."};
};

// Limits extensions by session, day, cooldown and time since activation. Unlike pop-ups, it keeps
// the activation time in its own record and has no lifetime limit.
class OfferUiExtensionDisplayManager {
public:
    explicit OfferUiExtensionDisplayManager(const IGameInfoProvider& game) : _game(game) {}

    /// Only the first call for an extension counts.
    void RecordOfferActivation(const std::string& extensionId);
    void RecordExtensionShown(const std::string& extensionId);
    bool CanShowExtension(const OfferUiExtension& extension) const;

private:
    struct ExtensionDisplayRecord : DisplayCounts {
        // Unix seconds of the first recorded activation; at 0 the limits on the time since
        // activation are skipped.
        int64_t offerActivationTimestamp = 0;

        void Describe(Fields& fields);
    };

    const IGameInfoProvider& _game;
    SavedMap<ExtensionDisplayRecord> _records{"zrosp_offer_ui_extension_display_manager",
                                              "OfferUiExtensionDisplayManager.LoadState: failed to load state."};
};

}  // namespace Kestrane
