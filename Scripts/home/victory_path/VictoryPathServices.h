// How the Victory Path's rules reach the rest of the game.
#pragma once

#include <functional>

#include "Scripts/home/victory_path/VictoryPathState.h"

namespace Kestrane {

class CurrenciesManager;
class GearChestController;
class VictoryPathConfig;
class VictoryPathManager;
class LiveOpsCalendar;

class IVictoryPathStore {
public:
    virtual ~IVictoryPathStore() = default;
    virtual std::optional<VictoryPathState> Load() = 0;
    virtual void Save(const VictoryPathState& state) = 0;
};

class IVictoryPathSchedule {
public:
    virtual ~IVictoryPathSchedule() = default;
    virtual std::optional<VictoryPathWindow> TryGetCurrent(DateTime now) const = 0;
    virtual std::optional<VictoryPathWindow> TryGetNext(DateTime now) const = 0;
};

class IVictoryPathRewards {
public:
    virtual ~IVictoryPathRewards() = default;
    /// Grants the chest of that checkpoint of the run's track and shows it; `onDone` follows once it has been shown.
    virtual void OpenCheckpointChest(int checkpointIndex, std::function<void()> onDone) = 0;
};

class IVictoryPathGems {
public:
    virtual ~IVictoryPathGems() = default;
    /// False, with nothing changed, when the player has fewer.
    virtual bool TrySpend(int amount) = 0;
};

class VictoryPathPersistence final : public IVictoryPathStore {
public:
    static constexpr std::string_view Key = "victory_path_v1";

    std::optional<VictoryPathState> Load() override;
    void Save(const VictoryPathState& state) override;
};

class CalendarRunSchedule final : public IVictoryPathSchedule {
public:
    static constexpr const char* EventTitle = "Victory Path";

    explicit CalendarRunSchedule(const LiveOpsCalendar& calendar) : _calendar(calendar) {}

    std::optional<VictoryPathWindow> TryGetCurrent(DateTime now) const override;
    std::optional<VictoryPathWindow> TryGetNext(DateTime now) const override;

private:
    const LiveOpsCalendar& _calendar;
};

/// Opens a checkpoint's chest through the gear chests, from the layout of the run's track.
class VictoryPathRewards final : public IVictoryPathRewards {
public:
    static constexpr const char* AcquisitionSource = "victory_path";

    VictoryPathRewards(GearChestController& chests, const VictoryPathConfig& config, const VictoryPathManager& manager)
        : _chests(chests), _config(config), _manager(manager) {}

    void OpenCheckpointChest(int checkpointIndex, std::function<void()> onDone) override;

private:
    GearChestController& _chests;
    const VictoryPathConfig& _config;
    const VictoryPathManager& _manager;
};

class VictoryPathGems final : public IVictoryPathGems {
public:
    static constexpr const char* SpendSource = "victory_path_revive";

    explicit VictoryPathGems(CurrenciesManager& currencies) : _currencies(currencies) {}

    bool TrySpend(int amount) override;

private:
    CurrenciesManager& _currencies;
};

}  // namespace Kestrane
