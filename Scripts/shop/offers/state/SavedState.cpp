#include "Scripts/shop/offers/state/SavedState.h"

#include "Engine/core/Format.h"
#include "Engine/core/Log.h"
#include "Engine/platform/Preferences.h"

namespace Kestrane::Detail {
namespace {

void DropNulls(Json& json) {
    if (json.IsArray()) std::erase(json.Items(), Json());
    if (!json.IsObject()) return;
    std::erase_if(json.Members(), [](const Json::Member& member) { return member.second.IsNull(); });
    for (auto& [name, value] : json.Members()) DropNulls(value);
}

}  // namespace

bool LoadOfferState(FieldRef state, std::string_view key, std::string_view failure) {
    try {
        Json json = Json::Parse(Preferences::GetString(key, "null"));
        DropNulls(json);
        Populate(state, json, JsonForm::Stored);
        return true;
    } catch (const JsonError& error) {
        Log::Error(Format("{0} {1}", failure, error.what()));
        return false;
    }
}

void SaveOfferState(FieldRef state, std::string_view key, std::string_view owner) {
    try {
        Preferences::SetString(key, state.Write(JsonForm::Stored).Dump());
        Preferences::Save();
    } catch (const std::exception& error) {
        Log::Error(Format("{0}.SaveState: failed to save state. {1}", owner, error.what()));
    }
}

}  // namespace Kestrane::Detail
