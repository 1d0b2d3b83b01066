// The two ways of choosing whom the player meets next. Both remember their place across launches.
#pragma once

#include "Scripts/match/opponents/BotsData.h"

namespace Kestrane {

class IBotPicker {
public:
    virtual ~IBotPicker() = default;

    /// `region` may be null.
    virtual OpponentInfo Pick(BotPersonaMode mode, const RegionData* region) = 0;
    virtual OpponentInfo PickLeague(BotPersonaMode mode, const RegionData* region) { return Pick(mode, region); }
    virtual void Save() = 0;
};

/// Walks a shuffled order of all personas, skipping names and portraits that were seen lately.
class PersonaPicker final : public IBotPicker {
public:
    explicit PersonaPicker(const BotsData& data);

    OpponentInfo Pick(BotPersonaMode mode, const RegionData* region) override;
    void Save() override;

private:
    struct State {
        int seed = 0, cursor = 0, poolSize = 0;
        std::string usedAvatars;                      ///< A bit for each portrait, in Base64.
        std::vector<int> recentAvatars, recentNames;  ///< Oldest first; the names as indices of personas.

        void Describe(Fields& fields);
    };

    void Reshuffle();
    void BuildOrder();
    bool IsRepeat(int index, BotPersonaMode mode) const;
    OpponentInfo Accept(int index, BotPersonaMode mode);

    const BotsData& _botsData;
    State _state;
    std::vector<bool> _usedAvatars;
    std::vector<int> _order;
};

/// Draws a country, then one of its names, and deals portraits from a shrinking pool.
class LegacyPicker final : public IBotPicker {
public:
    explicit LegacyPicker(const BotsData& data);

    OpponentInfo Pick(BotPersonaMode mode, const RegionData* region) override;
    OpponentInfo PickLeague(BotPersonaMode, const RegionData* region) override { return Pick(BotPersonaMode::Full, region); }
    void Save() override;

private:
    struct Pool {
        std::vector<int> avatars;

        void Describe(Fields& fields) { fields("avatars", avatars); }
    };

    OrderedMap<std::string, std::vector<BotPersona>> _countries;
    std::vector<int> _allAvatars;
    Pool _pool;
};

}  // namespace Kestrane
