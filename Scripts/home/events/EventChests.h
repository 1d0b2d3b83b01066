// How the live events hand out their chests.
#pragma once

#include <functional>
#include <string_view>

#include "Scripts/foundation/types/CurrencyType.h"

namespace Kestrane {

/// Grants chests and shows them one after another. `onFullyComplete` runs once the last one has been collected.
class IEventChests {
public:
    /// By the chest item name that missions carry ("chest_mission1").
    virtual void OpenChests(std::string_view chestId, int count, std::string_view source, std::function<void()> onFullyComplete) = 0;
    virtual void OpenChests(CurrencyType chestKind, int count, std::string_view source, std::function<void()> onFullyComplete) = 0;

protected:
    ~IEventChests() = default;
};

}  // namespace Kestrane
