/*
 * Chooses the persona that the player meets and keeps the progress of that choice in local
 * storage. One picker rebuilds a shuffled order from a stored seed and walks it with a cursor,
 * marking what each accepted persona showed so that later picks pass it over; the other draws at
 * random and takes portraits out of a stored pool. `Pick` changes this progress in memory only, so
 * a caller has to follow it with `Save`.
 */
#include "Scripts/match/opponents/BotPickers.h"

#include "Engine/core/Random.h"
#include "Scripts/foundation/storage/LocalStorage.h"

namespace Kestrane {
namespace {

constexpr std::string_view PersonaStateKey = "bot_persona_state_v1", AvatarPoolKey = "bot_avatar_pool_v1";
constexpr std::string_view Base64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/// Bytes fill from their lowest bit, while Base64 reads them from their highest.
size_t BitAt(size_t position) { return position ^ 7; }

// Needs a whole number of bytes, since `BitAt` mirrors a position within its byte. Missing bits
// read as 0: 8 bits give two digits, the second ending in four zeros, and then "==".
std::string ToBase64(const std::vector<bool>& bits) {
    std::string text;
    for (size_t first = 0; first < bits.size(); first += 6) {
        size_t digit = 0;
        for (size_t at = first; at < first + 6; ++at) digit = digit << 1 | (at < bits.size() && bits[BitAt(at)]);
        text += Base64Digits[digit];
    }
    return text.append((4 - text.size() % 4) % 4, '=');
}

// Bits beyond the end of a shorter text keep their value; "=" and foreign characters read as six
// zeros.
void FromBase64(std::string_view text, std::vector<bool>& bits) {
    for (size_t at = 0; at < std::min(bits.size(), text.size() * 6); ++at) {
        const size_t digit = Base64Digits.find(text[at / 6]);
        bits[BitAt(at)] = digit != text.npos && (digit >> (5 - at % 6) & 1);
    }
}

void KeepLast(std::vector<int>& list, int count) { list.erase(list.begin(), list.end() - std::min<ptrdiff_t>(std::ssize(list), count)); }

}  // namespace

void PersonaPicker::State::Describe(Fields& fields) {
    fields("seed", seed)("cursor", cursor)("poolSize", poolSize)("usedAvatars", usedAvatars)("recentAvatars", recentAvatars)("recentNames",
                                                                                                                             recentNames);
}

PersonaPicker::PersonaPicker(const BotsData& data)
    : _botsData(data), _state(LocalStorage::GetJson<State>(PersonaStateKey).value_or(State{})) {
    const int count = int(data.Personas.size());
    // Rounded up to whole bytes for `ToBase64`: a highest portrait of 20 gives 24 bits, one of 24
    // gives 32. `Personas` must not be empty.
    _usedAvatars.resize((std::ranges::max(data.Personas, {}, &BotPersona::Avatar).Avatar / 8 + 1) * 8);
    if (std::ranges::any_of(_state.recentNames, [count](int index) { return index < 0 || index >= count; })) {
        LocalStorage::SetAside(PersonaStateKey, "it names a persona that does not exist");
        _state = {};
    }
    // A fresh state has a pool size of 0 and so gets its first shuffle here. A cursor equal to the
    // count is valid: the order is used up, and the next `Pick` reshuffles.
    if (_state.poolSize != count || _state.cursor < 0 || _state.cursor > count) {
        Reshuffle();
        return;
    }
    BuildOrder();
    FromBase64(_state.usedAvatars, _usedAvatars);
}

void PersonaPicker::Reshuffle() {
    _state.seed = Random::Range(1, std::numeric_limits<int>::max());
    _state.cursor = 0;
    _state.poolSize = int(_botsData.Personas.size());
    _usedAvatars.assign(_usedAvatars.size(), false);
    BuildOrder();
}

// The stored cursor keeps its place only while one seed gives one order: changing how this loop
// draws would leave saved cursors pointing at other personas.
void PersonaPicker::BuildOrder() {
    RandomStream shuffle(_state.seed);
    _order.resize(_state.poolSize);
    std::iota(_order.begin(), _order.end(), 0);
    for (int i = _state.poolSize - 1; i > 0; --i) std::swap(_order[i], _order[shuffle.Range(0, i + 1)]);
}

bool PersonaPicker::IsRepeat(int index, BotPersonaMode mode) const {
    const int avatar = _botsData.Personas[index].Avatar;
    return (OpponentInfo::HasNickname(mode) && std::ranges::count(_state.recentNames, index) > 0) ||
           (OpponentInfo::HasAvatar(mode) && (_usedAvatars.at(avatar) || std::ranges::count(_state.recentAvatars, avatar) > 0));
}

// An entry that fails the region or repeat test is passed over until the next shuffle. The second
// pass starts with no used portraits, but the recent lists survive `Reshuffle` and still apply.
OpponentInfo PersonaPicker::Pick(BotPersonaMode mode, const RegionData* region) {
    for (const bool secondPass : {false, true}) {
        if (secondPass) Reshuffle();
        while (_state.cursor < _state.poolSize) {
            const int index = _order[_state.cursor++];
            if ((!region || region->Contains(_botsData.Personas[index].CountryCode)) && !IsRepeat(index, mode)) return Accept(index, mode);
        }
    }
    // Even a fresh order had no match, so its first persona is taken despite region and repeats,
    // and the cursor moves past it.
    _state.cursor = 1;
    return Accept(_order.front(), mode);
}

OpponentInfo PersonaPicker::Accept(int index, BotPersonaMode mode) {
    const BotPersona& persona = _botsData.Personas[index];
    if (OpponentInfo::HasNickname(mode)) _state.recentNames.push_back(index);
    if (OpponentInfo::HasAvatar(mode)) {
        _usedAvatars.at(persona.Avatar) = true;
        _state.recentAvatars.push_back(persona.Avatar);
    }
    return {persona, mode};
}

void PersonaPicker::Save() {
    KeepLast(_state.recentNames, _botsData.settings.recentBotsWindow);
    KeepLast(_state.recentAvatars, _botsData.settings.recentBotsWindow);
    _state.usedAvatars = ToBase64(_usedAvatars);
    LocalStorage::SetJson(PersonaStateKey, _state);
}

LegacyPicker::LegacyPicker(const BotsData& data) : _pool(LocalStorage::GetJson<Pool>(AvatarPoolKey).value_or(Pool{})) {
    for (const BotPersona& persona : data.Personas) {
        _countries[persona.CountryCode].push_back(persona);
        if (persona.Avatar > 0 && std::ranges::count(_allAvatars, persona.Avatar) == 0) _allAvatars.push_back(persona.Avatar);
    }
}

OpponentInfo LegacyPicker::Pick(BotPersonaMode mode, const RegionData*) {
    const std::vector<BotPersona>& country = (_countries.begin() + Random::Range(0, int(_countries.size())))->second;
    const int index = Random::Range(0, int(country.size()));
    if (_pool.avatars.empty()) _pool.avatars = _allAvatars;
    // Seeded with the persona's place in its country, so the same place and an equal pool give the
    // same portrait.
    const int dealt = RandomStream(index).Range(0, int(_pool.avatars.size()));

    BotPersona persona = country[index];
    persona.Avatar = _pool.avatars.at(dealt);
    _pool.avatars.erase(_pool.avatars.begin() + dealt);
    return {persona, mode};
}

void LegacyPicker::Save() { LocalStorage::SetJson(AvatarPoolKey, _pool); }

}  // namespace Kestrane
