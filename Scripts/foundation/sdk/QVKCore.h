#pragma once

#include <memory>

#include "Scripts/foundation/sdk/IPublisherSdk.h"

namespace Kestrane {

/// Holds the publisher's SDK and sets it up. With none installed the facades drop events and have no values and no ads.
class QVKCore {
public:
    static void Install(std::unique_ptr<IPublisherSdk> sdk);
    /// Null when none is installed.
    static IPublisherSdk* Sdk();

    /// Starts the session and the fetch of the remote configuration. A second call only warns.
    static void Setup();
    static int64_t GetSessionNumber();
};

/// The player's history as the SDK keeps it.
class VESKInfoService {
public:
    /// Throws when no SDK is installed.
    static const IPlayerInfo& Instance();
};

class QVKPrivacySettings {
public:
    static bool ShouldShowPrivacySettings();
    static void ShowPrivacySettings(std::function<void()> onDone = {});
};

class QVKRateUs {
public:
    static void Popup();
};

}  // namespace Kestrane
