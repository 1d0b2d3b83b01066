/*
 * Joins the name, picture and country into one profile by passing the change events of all three
 * on as `OnProfileChanged`. The country's name is not kept but looked up from its code on request.
 */
#include "Scripts/progression/profile/PlayerProfileManager.h"

namespace Kestrane {

void PlayerProfileManager::OnFirstFrame() {
    _nickname.OnNicknameChanged.Subscribe(this, [this](const std::string&) { OnProfileChanged(); });
    _avatar.OnAvatarChanged.Subscribe(this, [this] { OnProfileChanged(); });
    _flag->OnCountryCodeChanged.Subscribe(this, [this](const std::string&) { OnProfileChanged(); });

    // Loading follows the subscriptions because stored values are announced during these calls and
    // would otherwise go unheard.
    _nickname.LoadNick();
    _avatar.LoadAvatar();
    _flag->Init();
}

std::string PlayerProfileManager::GetCountryName() const {
    const Json code = CountryCode();
    if (code.AsString().empty()) return "";

    const Json countries = Assets::ReadJson("Countries/iso_3166-1");
    for (const Json& country : countries["3166-1"].Items()) {
        // An entry's common name is preferred to its formal one.
        if (country["alpha_2"] == code) return country[country.Find("common_name") ? "common_name" : "name"].AsString();
    }
    return "";
}

void PlayerProfileManager::ClearData() {
    _avatar.ClearAvatar();
    _flag->Clear();
}

}  // namespace Kestrane
