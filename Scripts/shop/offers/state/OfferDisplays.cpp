/*
 * Remembers when and how often pop-ups and extensions were shown, and tests those records against
 * the limits in their configuration. The CanShow methods only read and log, so a display counts
 * once the matching Record method has been called, which also saves. Both kinds of check go
 * through Conditions, which logs the limit that blocked. Counts for a day or a session are stored
 * with the day or session they belong to and read as 0 in another one, so nothing has to reset
 * them.
 */
#include "Scripts/shop/offers/state/OfferDisplays.h"

#include "Engine/core/Format.h"
#include "Engine/core/Log.h"

namespace Kestrane {
namespace {

/// The display conditions of one subject. Each passes when its bound is 0 or less, and logs itself when it fails.
struct Conditions {
    std::string_view step;
    // Owned, because callers build it from temporary strings, whereas step views a string literal.
    std::string subject;

    // The cap is the number of displays allowed: with a cap of 3, counts 0 to 2 pass and 3 is
    // blocked.
    bool Below(std::string_view member, int count, int cap) const {
        return cap <= 0 || count < cap || Block(member, Format("count={0} max={1}", count, cap));
    }
    // Both bounds are inclusive: with min 5 and max 10, the values 5 and 10 pass while 4 and 11
    // are blocked. The log names the bound that failed, as min_level or max_level for the member
    // "level".
    bool Within(std::string_view member, std::string_view metric, int64_t value, int min, int max) const {
        if (min > 0 && value < min) return Block(Format("min_{0}", member), Format("{0}={1} min={2}", metric, value, min));
        if (max > 0 && value > max) return Block(Format("max_{0}", member), Format("{0}={1} max={2}", metric, value, max));
        return true;
    }
    // A lastShown of 0 or less means never shown, which passes. With a cooldown of 60 and a
    // display at 1000, the time 1059 is still blocked and 1060 passes. If the clock has been set
    // back, the seconds are negative and the check blocks until the clock catches up.
    bool Rested(int64_t lastShown, int cooldown) const {
        const int64_t seconds = SecondsSince(lastShown);
        return cooldown <= 0 || lastShown <= 0 || seconds >= cooldown ||
               Block("cooldown", Format("secondsSince={0} cooldown={1}", seconds, cooldown));
    }
    // Returns false so that it can stand as the last operand of an || chain; short-circuiting then
    // makes it log only when the condition failed.
    bool Block(std::string_view member, const std::string& values) const {
        Log::Info(Format("{0}: blocked by {1}. {2} {3}.", step, member, subject, values));
        return false;
    }
};

}  // namespace

// The right side is built from the old values before it is assigned, so Today() and InSession()
// still see the previous day and session. With 2 displays yesterday and 4 in this running session,
// the counts become 0 and 4 here, then 1 and 5 below. The values must follow the order of the
// fields. Only this base part is assigned, so the fields of a derived record survive.
void DisplayCounts::Add(int64_t session) {
    *this = {WallClock::UnixSeconds(), Today(), OfferDayKey::Today(), InSession(session), session};
    CountOne(showCountForLastDay);
    CountOne(showCountForCurrentSession);
}

void DisplayCounts::DescribeCounts(Fields& fields) {
    fields("showCountForLastDay", showCountForLastDay)("lastDayShown", lastDayShown);
    fields("showCountForCurrentSession", showCountForCurrentSession)("currentSessionId", currentSessionId);
}

void OfferPopupDisplayManager::PopupDisplayRecord::Describe(Fields& fields) {
    // DescribeCounts leaves out lastShowTimestamp, so each derived record has to list it itself or
    // the cooldown would be lost between launches.
    fields("lastShowTimestamp", lastShowTimestamp)("lifetimeShowCount", lifetimeShowCount);
    DescribeCounts(fields);
}

void OfferPopupDisplayManager::RecordPopupShown(const std::string& popupId) {
    if (popupId.empty()) return Log::Warning("OfferPopupDisplayManager.RecordPopupShown: ignoring null or empty popupId.");
    PopupDisplayRecord& record = (*_records)[popupId];
    record.Add(_game.GetSessionNumber());
    CountOne(record.lifetimeShowCount);
    Log::Info(Format("OfferPopupDisplayManager.RecordPopupShown: popupId={0} lifetime={1} today={2} session={3}.", popupId,
                     record.lifetimeShowCount, record.showCountForLastDay, record.showCountForCurrentSession));
    _records.Save();
}

// The conditions run in order and stop at the first failure, so one refusal logs one reason. A
// pop-up without a record is tested against a blank one, with zero counts and no last display, and
// no record is created for it.
bool OfferPopupDisplayManager::CanShowPopup(const OfferPopup& popup) const {
    const Conditions is{"OfferPopupDisplayManager.CanShowPopup", "popupId=" + popup.popup_id};
    const PopupDisplayRecord shown = _records->GetOr(popup.popup_id, {});
    const int rounds = _events.GetTotalCountForEvent(OfferEventManager::GameRound);
    // The level is read only when a bound needs it, since reading it can fail and log a warning.
    const bool boundsLevel = popup.min_level > 0 || popup.max_level > 0;
    return is.Within("game_round", "gameRound", rounds, popup.min_game_round, popup.max_game_round) &&
           (!boundsLevel || is.Within("level", "level", CurrentLevel(), popup.min_level, popup.max_level)) &&
           is.Within("time_since_active", "secondsSince", SecondsSinceActive(popup), popup.min_time_since_active,
                     popup.max_time_since_active) &&
           is.Below("max_count_session", shown.InSession(_game.GetSessionNumber()), popup.max_count_session) &&
           is.Below("max_count_day", shown.Today(), popup.max_count_day) &&
           is.Below("max_count_lifetime", shown.lifetimeShowCount, popup.max_count_lifetime) &&
           is.Rested(shown.lastShowTimestamp, popup.cooldown);
}

// A provider that throws yields level 0. That blocks a pop-up with a min_level above 0 but passes
// one that has only a max_level.
int OfferPopupDisplayManager::CurrentLevel() const {
    try {
        return _game.GetCurrentGameRound();
    } catch (const std::exception& error) {
        Log::Warning(Format("OfferPopupDisplayManager.CanShowPopup: failed to read the current level, treating it as unavailable. {0}",
                            error.what()));
        return 0;
    }
}

// Counts from the offer that was activated last: activations 100 and 40 seconds ago give 40. An
// offer with no activation time counts as activated now, which brings the result down to 0 and so
// blocks a pop-up with a minimum wait.
int64_t OfferPopupDisplayManager::SecondsSinceActive(const OfferPopup& popup) const {
    const DateTime now = WallClock::UtcNow();
    DateTime latest;
    for (const std::string& offerId : popup.offer_id) latest = std::max(latest, _activations.GetActivatedAt(offerId).value_or(now));
    return (now - latest).Ticks() / TimeSpan::TicksPerSecond;
}

// The time is kept for the pair, so the same pop-up can rest for one trigger and still be free for
// another.
void OfferTriggerCooldownManager::RecordPopupShown(const std::string& triggerId, const std::string& popupId) {
    if (triggerId.empty() || popupId.empty()) return;
    (*_lastShown)[triggerId + "::" + popupId] = WallClock::UnixSeconds();
    Log::Info(Format("OfferTriggerCooldownManager.RecordPopupShown: triggerId={0} popupId={1}.", triggerId, popupId));
    _lastShown.Save();
}

bool OfferTriggerCooldownManager::CanShowPopup(const std::string& triggerId, const std::string& popupId, int cooldownSeconds) const {
    const Conditions is{"OfferTriggerCooldownManager.CanShowPopup", Format("triggerId={0} popupId={1}", triggerId, popupId)};
    // A pair that has no entry reads as 0, which Rested takes as never shown.
    return is.Rested(_lastShown->GetOr(triggerId + "::" + popupId, 0), cooldownSeconds);
}

std::optional<std::string> OfferTriggerRotationManager::GetNextPopupId(std::string_view triggerId,
                                                                       const std::vector<std::string>& popupIds) const {
    if (triggerId.empty() || popupIds.empty()) return std::nullopt;
    const std::string last = GetLastPopupIdForTrigger(triggerId);
    const auto shown = std::ranges::find(popupIds, last);
    // For the list A, B, C: after B the index is (1 + 1) % 3 = 2, which is C, and after C it is (2
    // + 1) % 3 = 0, which is A again. The test for an empty last id keeps a blank entry in the
    // list from passing for the one shown last.
    const size_t index = last.empty() || shown == popupIds.end() ? 0 : (size_t(shown - popupIds.begin()) + 1) % popupIds.size();
    Log::Info(Format("OfferTriggerRotationManager.GetNextPopupId: triggerId={0} lastShown={1} selectedIndex={2} selectedId={3}.", triggerId,
                     last.empty() ? "none" : last, index, popupIds[index]));
    return popupIds[index];
}

// This is what moves the rotation on. GetNextPopupId only looks, so it keeps giving the same
// answer for the same list until a display is recorded here.
void OfferTriggerRotationManager::RecordPopupShown(const std::string& triggerId, const std::string& popupId) {
    if (triggerId.empty() || popupId.empty()) return;
    (*_lastPopups)[triggerId] = popupId;
    Log::Info(Format("OfferTriggerRotationManager.RecordPopupShown: triggerId={0} popupId={1}.", triggerId, popupId));
    _lastPopups.Save();
}

void OfferUiExtensionDisplayManager::ExtensionDisplayRecord::Describe(Fields& fields) {
    fields("offerActivationTimestamp", offerActivationTimestamp)("lastShowTimestamp", lastShowTimestamp);
    DescribeCounts(fields);
}

void OfferUiExtensionDisplayManager::RecordOfferActivation(const std::string& extensionId) {
    // The lookup creates a blank record for a new id, and its zero timestamp marks it as not yet
    // activated. Later calls leave without saving, so the time since activation keeps counting
    // from the first one.
    if (extensionId.empty() || (*_records)[extensionId].offerActivationTimestamp != 0) return;
    (*_records)[extensionId].offerActivationTimestamp = WallClock::UnixSeconds();
    _records.Save();
}

void OfferUiExtensionDisplayManager::RecordExtensionShown(const std::string& extensionId) {
    if (extensionId.empty())
        return Log::Warning("OfferUiExtensionDisplayManager.RecordExtensionShown: ignoring null or empty extensionId.");
    ExtensionDisplayRecord& record = (*_records)[extensionId];
    record.Add(_game.GetSessionNumber());
    Log::Info(Format("OfferUiExtensionDisplayManager.RecordExtensionShown: extensionId={0} today={1} session={2}.", extensionId,
                     record.showCountForLastDay, record.showCountForCurrentSession));
    _records.Save();
}

// A limit that is not set becomes 0, which Conditions treats as no limit. The time since
// activation is tested only when an activation was recorded, so an extension with a minimum of 300
// seconds and no activation passes. That differs from pop-ups, where a missing activation counts
// as 0 seconds.
bool OfferUiExtensionDisplayManager::CanShowExtension(const OfferUiExtension& extension) const {
    const Conditions is{"OfferUiExtensionDisplayManager.CanShowExtension", "extensionId=" + extension.extension_id};
    const ExtensionDisplayRecord shown = _records->GetOr(extension.extension_id, {});
    return is.Below("max_count_session", shown.InSession(_game.GetSessionNumber()), extension.max_count_session.value_or(0)) &&
           is.Below("max_count_day", shown.Today(), extension.max_count_day.value_or(0)) &&
           is.Rested(shown.lastShowTimestamp, extension.cooldown.value_or(0)) &&
           (shown.offerActivationTimestamp <= 0 ||
            is.Within("time_since_active", "secondsSince", SecondsSince(shown.offerActivationTimestamp),
                      extension.min_time_since_active.value_or(0), extension.max_time_since_active.value_or(0)));
}

}  // namespace Kestrane
