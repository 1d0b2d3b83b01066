/*
 * Guards the start-up sequence with an app-owned flag, which is set before the work begins, so a
 * repeated or nested call returns at once.
 */
#include "Scripts/foundation/startup/QvkBootstrap.h"

#include "Engine/core/Log.h"
#include "Scripts/foundation/ports/IOfferEngine.h"
#include "Scripts/foundation/sdk/QVKCore.h"

namespace Kestrane {

void QvkBootstrap::EnsureSetup() {
    struct Once {
        bool done = false;
    };
    if (std::exchange(AppOwned<Once>().done, true)) return;
    if (const Ref<IOfferEngine> offers = IOfferEngine::Find()) Guarded([&] { offers->Initialize(); });
    QVKCore::Setup();
}

}  // namespace Kestrane
