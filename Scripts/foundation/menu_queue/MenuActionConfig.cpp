/*
 * Picks the settings and the budget that belong to the occasion of a run, and lists the fields for
 * serialization. The queue asks for the budget once as a run starts, and for an entry as it
 * considers each provider.
 */
#include "Scripts/foundation/menu_queue/MenuActionConfig.h"

namespace Kestrane {

const MenuActionConfig::ContextSettings& MenuActionConfig::Entry::GetSettings(MenuContext context) const {
    // The last branch takes whatever is neither AppStart nor MatchReturn, so a new MenuContext
    // value would silently use the mid-session settings here and in GetMaxActionLimit.
    if (context == MenuContext::AppStart) return appStart;
    return context == MenuContext::MatchReturn ? matchReturn : midSession;
}

void MenuActionConfig::Entry::Describe(Fields& fields) {
    fields("id", id)("cost", cost)("appStart", appStart)("matchReturn", matchReturn)("midSession", midSession);
}

int MenuActionConfig::GetMaxActionLimit(MenuContext context) const {
    if (context == MenuContext::AppStart) return appStartMaxActionLimit;
    return context == MenuContext::MatchReturn ? matchReturnMaxActionLimit : midSessionMaxActionLimit;
}

const MenuActionConfig::Entry* MenuActionConfig::TryGetEntry(MenuActionId id) const {
    const auto entry = std::ranges::find(entries, id, &Entry::id);
    // The pointer leads into the entries vector, so it must not be kept across a change to that
    // list.
    return entry == entries.end() ? nullptr : &*entry;
}

void MenuActionConfig::Describe(Fields& fields) {
    fields("appStartMaxActionLimit", appStartMaxActionLimit);
    fields("matchReturnMaxActionLimit", matchReturnMaxActionLimit);
    fields("midSessionMaxActionLimit", midSessionMaxActionLimit);
    fields("waitForRemoteConfigAtAppStart", waitForRemoteConfigAtAppStart);
    fields("readyTimeoutSeconds", readyTimeoutSeconds);
    fields("entries", entries);
}

}  // namespace Kestrane
