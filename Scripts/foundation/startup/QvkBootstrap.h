#pragma once

namespace Kestrane {

class QvkBootstrap {
public:
    /// Starts the offer engine and then the publisher's SDK. Only the first call does anything.
    static void EnsureSetup();
};

}  // namespace Kestrane
