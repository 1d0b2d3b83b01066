#pragma once

#include "Engine/core/Event.h"

namespace Kestrane {

/// Something that may have news for a badge.
class INotificationProvider {
public:
    Event<int> OnNotificationAvailable;  ///< The new count, whenever it changes; 0 or less means nothing to show.

    virtual bool HasNotifications(int& amount) = 0;

protected:
    ~INotificationProvider() = default;
};

}  // namespace Kestrane
