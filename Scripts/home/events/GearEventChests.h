#pragma once

#include "Engine/core/Ref.h"
#include "Scripts/home/events/EventChests.h"

namespace Kestrane {

class ChestConfigProvider;
class Container;
class GearChestController;

/// The live events' chests, through the gear chest controller. No video bonus is offered for them.
class GearEventChests final : public Tracked, public IEventChests {
public:
    void Inject(Container& services);

    void OpenChests(std::string_view chestId, int count, std::string_view source, std::function<void()> onFullyComplete) override;
    void OpenChests(CurrencyType chestKind, int count, std::string_view source, std::function<void()> onFullyComplete) override;

private:
    Ref<GearChestController> _controller;
    Ref<ChestConfigProvider> _provider;
};

}  // namespace Kestrane
