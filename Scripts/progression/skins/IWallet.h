#pragma once

#include <string>

#include "Engine/core/Event.h"

namespace Kestrane {

/// The money and trophies with which the player comes to the skin shop.
class IWallet {
public:
    Event<> OnChanged;  ///< Either of them.

    virtual int Money() const = 0;
    virtual int Trophies() const = 0;
    /// `reason` is for analytics.
    virtual void Spend(int money, const std::string& reason) = 0;

protected:
    ~IWallet() = default;
};

}  // namespace Kestrane
