#pragma once

#include <string>

namespace Kestrane {

/// What is decided when the game is built (cmake/BuildSettings.cmake).
struct BuildSettings {
    std::string version;  ///< "1.4.2"
    std::string privacyPolicyUrl;
    std::string termsOfUseUrl;
    std::string geoIpTextUrl;       ///< Answers with the bare country code. Empty: do not ask.
    std::string geoIpJsonUrl;       ///< Answers with a JSON object that holds "country_code". Empty: do not ask.
    std::string consoleAccessCode;  ///< Empty: the developer console never unlocks.

    /// The values that this program was built with.
    static BuildSettings Configured();
    /// The same without the geo-IP services, so that nothing reaches for the network.
    static BuildSettings Offline();
    /// Those of the running application, which a test may change. `Offline` unless the game was launched with others.
    static BuildSettings& Current();
};

}  // namespace Kestrane
