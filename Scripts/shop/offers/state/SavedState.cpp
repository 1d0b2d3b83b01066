/*
 * Moves offer records between memory and the preferences, as JSON text under one key each. Loading
 * parses the text, strips nulls and fills the record; saving writes the whole record back and
 * flushes. Failures are logged here and not thrown on.
 */
#include "Scripts/shop/offers/state/SavedState.h"

#include "Engine/core/Format.h"
#include "Engine/core/Log.h"
#include "Engine/platform/Preferences.h"

namespace Kestrane::Detail {
namespace {

// Removing nulls makes a null member look like an absent one to Populate:
// {"a":null,"b":{"c":null}} becomes {"b":{}}.
void DropNulls(Json& json) {
    if (json.IsArray()) std::erase(json.Items(), Json());
    if (!json.IsObject()) return;
    std::erase_if(json.Members(), [](const Json::Member& member) { return member.second.IsNull(); });
    for (auto& [name, value] : json.Members()) DropNulls(value);
}

}  // namespace

bool LoadOfferState(FieldRef state, std::string_view key, std::string_view failure) {
    try {
        // A key that was never saved reads as the text "null", which is valid JSON, so a first
        // launch does not end in a parse error.
        Json json = Json::Parse(Preferences::GetString(key, "null"));
        DropNulls(json);
        Populate(state, json, JsonForm::Stored);
        return true;
    } catch (const JsonError& error) {
        Log::Error(Format("{0} {1}", failure, error.what()));
        // Populate may have filled part of the record before it threw; false tells SavedState to
        // put back an empty one.
        return false;
    }
}

void SaveOfferState(FieldRef state, std::string_view key, std::string_view failure) {
    try {
        Preferences::SetString(key, state.Write(JsonForm::Stored).Dump());
        Preferences::Save();
    } catch (const std::exception& error) {
        Log::Error(Format("{0} {1}", failure, error.what()));
    }
}

std::string SaveFailureOf(std::string_view loadFailure) {
    std::string failure(loadFailure);
    for (const auto& [from, to] : {std::pair{"LoadState", "SaveState"}, std::pair{"failed to load", "failed to save"}}) {
        // Only the first match of each phrase is replaced, and a message without the phrase stays
        // as it is.
        if (const size_t at = failure.find(from); at != std::string::npos) failure.replace(at, std::string_view(from).size(), to);
    }
    return failure;
}

}  // namespace Kestrane::Detail
