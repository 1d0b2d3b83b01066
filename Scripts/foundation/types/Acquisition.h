#pragma once

#include <string>
#include <utility>

namespace Kestrane {

/// Where a reward came from, for analytics.
struct Acquisition {
    std::string By;       ///< The channel.
    std::string Details;  ///< The placement, product or offer.

    static Acquisition None() { return {}; }
    static Acquisition Gameplay() { return {"gameplay", ""}; }
    static Acquisition Ad(std::string placement) { return {"ad", std::move(placement)}; }
    static Acquisition Iap(std::string productId) { return {"iap", std::move(productId)}; }
    static Acquisition Gems(std::string offerId) { return {"gems", std::move(offerId)}; }

    bool operator==(const Acquisition&) const = default;
};

}  // namespace Kestrane
