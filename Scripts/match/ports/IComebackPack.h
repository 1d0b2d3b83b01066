#pragma once

#include <functional>

namespace Kestrane {

/// The one offer that the result screen makes after a lost match. Implemented by `ComebackPack`, which the screen's template places.
class IComebackPack {
public:
    /// Binds the offer and shows its contents; false when there is none, and the screen then hides the panel. A purchase calls
    /// `onPurchaseSuccess`, which leaves the screen as Continue does.
    virtual bool Init(std::function<void()> onPurchaseSuccess) = 0;
    /// The screen is leaving: buys are refused until the next `Init`.
    virtual void Close() = 0;

protected:
    ~IComebackPack() = default;
};

}  // namespace Kestrane
