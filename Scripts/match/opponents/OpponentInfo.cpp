/*
 * Settles what the player is shown of an opponent and finds the pictures for it. The constructor
 * applies the mode once; the getters then work from the stored result.
 */
#include "Scripts/match/opponents/OpponentInfo.h"

#include <charconv>

#include "Engine/core/Format.h"
#include "Engine/core/Random.h"
#include "Scripts/foundation/helpers/FlagsDataBase.h"

namespace Kestrane {

// Both bounds have four digits, so the name needs no padding.
std::string GenerateDefaultNick() { return Format("Player_{0}", Random::Range(1000, 9999)); }

OpponentInfo::OpponentInfo(const BotPersona& persona, BotPersonaMode mode)
    : _shown{persona.CountryCode, HasAvatar(mode) ? persona.Avatar : 0, HasNickname(mode) ? persona.Nickname : GenerateDefaultNick()} {}

Asset<Sprite> OpponentInfo::AvatarSprite() const { return AvatarDataBase::GetByIndex(Avatar()); }

Asset<Sprite> OpponentInfo::Flag() const { return FlagsDataBase::TryGetByCountry(CountryCode()); }

Asset<Sprite> AvatarDataBase::GetByIndex(int index) {
    return Asset<Sprite>::TryLoad(Format("{0}/Avatar_{1:D4}", "BotsAvatars", std::max(index, 0)));
}

Asset<Sprite> AvatarDataBase::TryGetAvatarBySpriteName(std::string_view name) {
    constexpr size_t HashDigits = 7;
    uint32_t hash = 0;
    // The size check must come before the parse, which reads seven characters; all seven have to
    // be hexadecimal.
    const bool isLegacy = name.ends_with("_full") && name.size() >= HashDigits &&
                          std::from_chars(name.data(), name.data() + HashDigits, hash, 16).ptr == name.data() + HashDigits;
    // Keeps nine bits, 0 to 511: hash 1 gives 40853 >> 10 = 39, hence Avatar_0039.
    if (isLegacy) return GetByIndex(int((hash * 40853u) >> 10 & 511));
    return name.empty() ? nullptr : Asset<Sprite>::TryLoad("BotsAvatars/" + std::string(name));
}

}  // namespace Kestrane
