#include "Scripts/app/GameplayInstaller.h"

#include "Scripts/foundation/ads/InterstitialMenuAction.h"
#include "Scripts/foundation/helpers/DeviceClock.h"

namespace Kestrane {
namespace {

void BindFoundation(Container& container) {
    container.BindAsset(Asset<MenuActionConfig>::Load("Config/MenuActionConfig"));
    container.BindNew<MenuActionQueue, MenuActionConfig>().Eagerly();
    container.BindNew<DeviceClock>().As<IClock>();
    container.BindNew<InterstitialMenuAction, MenuActionQueue>().Eagerly();
}

void BindMatch([[maybe_unused]] Container& container) {}

void BindProgression([[maybe_unused]] Container& container) {}

void BindShop([[maybe_unused]] Container& container) {}

void BindHome([[maybe_unused]] Container& container) {}

}  // namespace

void GameplayInstaller::InstallBindings(Container& container) {
    BindFoundation(container);
    BindMatch(container);
    BindProgression(container);
    BindShop(container);
    BindHome(container);
}

}  // namespace Kestrane
