#pragma once

#include "Engine/scene/Assets.h"
#include "Engine/ui/Sprite.h"

namespace Kestrane {

struct BotPersona {
    std::string CountryCode;
    int Avatar = 0;  ///< The portrait's number; 0 for none.
    std::string Nickname;

    void Describe(Fields& fields) { fields("CountryCode", CountryCode)("Avatar", Avatar)("Nickname", Nickname); }
};

/// How much of a persona the player gets to see.
enum class BotPersonaMode { Full, NameOnly, PictureOnly, Anonymous };

/// "Player_" and four digits.
std::string GenerateDefaultNick();

/// An opponent as the player sees it.
class OpponentInfo {
public:
    OpponentInfo(const BotPersona& persona, BotPersonaMode mode);

    static bool HasNickname(BotPersonaMode mode) { return mode == BotPersonaMode::Full || mode == BotPersonaMode::NameOnly; }
    static bool HasAvatar(BotPersonaMode mode) { return mode == BotPersonaMode::Full || mode == BotPersonaMode::PictureOnly; }

    const std::string& Nickname() const { return _shown.Nickname; }
    const std::string& CountryCode() const { return _shown.CountryCode; }
    int Avatar() const { return _shown.Avatar; }
    Asset<Sprite> AvatarSprite() const;
    Asset<Sprite> Flag() const;

private:
    BotPersona _shown;
};

/// The bots' portraits. A missing one gives an empty asset.
class AvatarDataBase {
public:
    static Asset<Sprite> GetByIndex(int index);
    static Asset<Sprite> GetDefaultPortraitSprite() { return GetByIndex(0); }
    /// Also takes the hashed names of old saves, which end in "_full".
    static Asset<Sprite> TryGetAvatarBySpriteName(std::string_view name);
};

}  // namespace Kestrane
