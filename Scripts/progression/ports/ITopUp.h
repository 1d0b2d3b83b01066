#pragma once

#include <string>

namespace Kestrane {

/// Offers the player what they lack for a purchase. Implemented by `TopUpManager`.
class ITopUp {
public:
    /// False when there is no offer to show, so that the caller says no itself.
    virtual bool ShowTopUpOfferMoney(const std::string& location, int missingAmount) = 0;
    virtual bool ShowTopUpOfferGem(const std::string& location, int missingAmount) = 0;

protected:
    ~ITopUp() = default;
};

}  // namespace Kestrane
