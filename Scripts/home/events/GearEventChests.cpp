/*
 * Turns both kinds of chest request into the same controller call: the provider finds the config
 * by id or by currency kind, and the controller opens it.
 */
#include "Scripts/home/events/GearEventChests.h"

#include "Engine/scene/Container.h"
#include "Scripts/progression/chests/ChestConfigProvider.h"
#include "Scripts/progression/chests/GearChestController.h"

namespace Kestrane {

void GearEventChests::Inject(Container& services) { services(_controller)(_provider); }

void GearEventChests::OpenChests(std::string_view chestId, int count, std::string_view source, std::function<void()> onFullyComplete) {
    // `source` is copied into a string because the view need not outlive this call; the completion
    // callback is handed on to the controller.
    _controller->OpenChest(_provider->GetChestConfig(chestId), count, false, std::move(onFullyComplete), std::string(source));
}

void GearEventChests::OpenChests(CurrencyType chestKind, int count, std::string_view source, std::function<void()> onFullyComplete) {
    _controller->OpenChest(_provider->GetChestConfig(chestKind), count, false, std::move(onFullyComplete), std::string(source));
}

}  // namespace Kestrane
