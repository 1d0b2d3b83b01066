/*
 * Rolls what an opponent shows and which region it comes from, then has the current picker find a
 * persona to suit. The picker is made on first use and again when the remote switch changes, and
 * its progress is saved after each request.
 */
#include "Scripts/match/opponents/BotProfileHelper.h"

#include "Engine/core/Random.h"
#include "Scripts/match/ports/MetaGame.h"

namespace Kestrane {

IBotPicker& BotProfileHelper::GetPicker() {
    if (_picker && _pickerEnabled == _botsData->settings.isEnabled) return *_picker;
    _pickerEnabled = _botsData->settings.isEnabled;
    if (_pickerEnabled) return *(_picker = std::make_unique<PersonaPicker>(*_botsData));
    return *(_picker = std::make_unique<LegacyPicker>(*_botsData));
}

BotPersonaMode BotProfileHelper::RollMode() const {
    const auto weights = _botsData->settings.Weights();
    float roll = Random::Value() * std::accumulate(weights.begin(), weights.end(), 0.0f);
    int mode = 0;
    // The weights need not add up to 1, but must stand in the enum's order. With the default
    // weights a roll of 0.8 passes 0.729, leaves 0.071 and stops at the second mode. Rounding
    // cannot carry it past `Anonymous`.
    for (; mode < int(BotPersonaMode::Anonymous) && roll >= weights[mode]; ++mode) roll -= weights[mode];
    return BotPersonaMode(mode);
}

const RegionData* BotProfileHelper::RollRegion() const {
    const RegionData* own = _playerProfileManager ? _botsData->GetRegion(_playerProfileManager->CountryCode()) : nullptr;
    return own && Random::Chance(_botsData->settings.ownRegionChance) ? own : nullptr;
}

OpponentInfo BotProfileHelper::GenerateOpponent() {
    IBotPicker& picker = GetPicker();
    const BotPersonaMode mode = RollMode();
    const OpponentInfo opponent = picker.Pick(mode, RollRegion());
    picker.Save();
    return opponent;
}

std::vector<OpponentInfo> BotProfileHelper::GenerateLeagueOpponents(int count) {
    IBotPicker& picker = GetPicker();
    std::vector<OpponentInfo> opponents;
    while (std::ssize(opponents) < count) {
        const BotPersonaMode mode = RollMode();
        opponents.push_back(picker.PickLeague(mode, RollRegion()));
    }
    picker.Save();
    return opponents;
}

}  // namespace Kestrane
