/*
 * Finds the player's country code and keeps it in local storage. `Init` announces a stored code at
 * once; without one, a routine asks the text service, then the JSON service if the first gave
 * nothing, and repeats until a code is found. Stored text and both kinds of answer pass through
 * `CodeFromText`, so the field holds two capitals or nothing.
 */
#include "Scripts/progression/profile/ProfileFlagController.h"

#include <algorithm>

#include "Engine/core/Strings.h"
#include "Engine/platform/HttpRequest.h"
#include "Scripts/foundation/helpers/FlagsDataBase.h"
#include "Scripts/foundation/settings/BuildSettings.h"
#include "Scripts/foundation/storage/LocalStorage.h"

namespace Kestrane {
namespace {

struct GeoIpAnswer {
    std::string country_code;

    void Describe(Fields& fields) { fields("country_code", country_code); }
};

/// Empty for anything but two letters: a service may answer with an error page and still report success.
std::string CodeFromText(const std::string& text) {
    const std::string code = ToUpper(Trim(text));
    // For example, "us" passes as "US", while "USA" fails on its length and "U1" on the digit.
    const bool valid = code.size() == 2 && std::ranges::all_of(code, [](char letter) { return letter >= 'A' && letter <= 'Z'; });
    return valid ? code : "";
}

// A body that is not valid JSON counts as no answer, so the lookup carries on.
std::string CodeFromJson(const std::string& text) {
    try {
        return CodeFromText(FromJson<GeoIpAnswer>(Json::Parse(text)).country_code);
    } catch (const JsonError&) {
        return "";
    }
}

}  // namespace

void ProfileFlagController::Describe(Fields& fields) {
    fields("_delayBeforeLookup", _delayBeforeLookup)("_delayAfterLookup", _delayAfterLookup)("_requestTimeout", _requestTimeout);
}

Asset<Sprite> ProfileFlagController::GetFlagSprite() const { return FlagsDataBase::TryGetByCountry(_playerCountryCode); }

void ProfileFlagController::Init() {
    // A stored value that is not a valid code counts as unknown and starts a new lookup.
    _playerCountryCode = CodeFromText(LocalStorage::GetString(CountryCodeKey));
    if (_playerCountryCode.empty()) {
        StartRoutine(LookUpUntilFound());
    } else {
        UpdateInfo();
    }
}

void ProfileFlagController::UpdateInfo() {
    OnCountryCodeChanged(_playerCountryCode);
    if (const Asset<Sprite> flag = GetFlagSprite()) OnFlagChanged(flag);
}

void ProfileFlagController::Clear() { LocalStorage::DeleteKey(CountryCodeKey); }

Routine ProfileFlagController::LookUpUntilFound() {
    // With the default delays, rounds are at least 5 + 55 = 60 seconds apart. The closing wait
    // also runs after a success, and then the loop ends.
    while (_playerCountryCode.empty()) {
        co_await Seconds{_delayBeforeLookup};
        co_await Ask(BuildSettings::Current().geoIpTextUrl, CodeFromText);
        if (_playerCountryCode.empty()) co_await Ask(BuildSettings::Current().geoIpJsonUrl, CodeFromJson);
        co_await Seconds{_delayAfterLookup};
    }
}

Routine ProfileFlagController::Ask(std::string url, AnswerReader read) {
    if (url.empty()) co_return;
    HttpRequest request(url, _requestTimeout);
    while (!request.Poll()) co_await NextFrame{};

    // A failed request leaves the code as it was, and an unusable body empties it, so only a valid
    // code is stored and announced.
    if (request.Succeeded()) _playerCountryCode = read(request.Body());
    if (_playerCountryCode.empty()) co_return;
    LocalStorage::SetString(CountryCodeKey, _playerCountryCode);
    UpdateInfo();
}

}  // namespace Kestrane
