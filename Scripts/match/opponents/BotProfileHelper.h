#pragma once

#include "Engine/scene/Container.h"
#include "Scripts/match/opponents/BotPickers.h"

namespace Kestrane {

class IPlayerProfile;

/// Gives opponents their names, countries and portraits.
class BotProfileHelper : public Tracked {
public:
    explicit BotProfileHelper(BotsData& botsData) : _botsData(&botsData) {}
    void Inject(Container& services) { services.Optional(_playerProfileManager); }

    OpponentInfo GenerateOpponent();
    std::vector<OpponentInfo> GenerateLeagueOpponents(int count);

private:
    IBotPicker& GetPicker();
    BotPersonaMode RollMode() const;
    const RegionData* RollRegion() const;

    Ref<BotsData> _botsData;
    Ref<IPlayerProfile> _playerProfileManager;
    std::unique_ptr<IBotPicker> _picker;
    bool _pickerEnabled = false;  ///< The switch that the picker was made for.
};

}  // namespace Kestrane
