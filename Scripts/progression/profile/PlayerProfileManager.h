#pragma once

#include "Scripts/match/ports/MetaGame.h"
#include "Scripts/progression/profile/ProfileAvatarController.h"
#include "Scripts/progression/profile/ProfileFlagController.h"
#include "Scripts/progression/profile/ProfileNicknameController.h"

namespace Kestrane {

/// Who the player is: a name, a picture and a country, loaded on the first frame. `OnProfileChanged` follows all three.
class PlayerProfileManager : public Component, public IPlayerProfile {
public:
    void Describe(Fields& fields) override { fields("AvatarController", _avatar)("FlagController", _flag); }

    ProfileNicknameController& NicknameController() { return _nickname; }
    ProfileAvatarController& AvatarController() { return _avatar; }
    ProfileFlagController& FlagController() { return *_flag; }

    std::string Nickname() const override { return _nickname.Nickname(); }
    std::string CountryCode() const override { return _flag->PlayerCountryCode(); }
    Asset<Sprite> Avatar() const override { return _avatar.Avatar(); }
    /// In English; empty while the country is unknown, or when its code names none.
    std::string GetCountryName() const;

    /// Deletes the stored picture and country.
    void ClearData();

private:
    void OnFirstFrame() override;

    ProfileNicknameController _nickname;
    ProfileAvatarController _avatar;
    Ref<ProfileFlagController> _flag;
};

}  // namespace Kestrane
