// What the tab bar needs of the pages above it.
#pragma once

namespace Kestrane {

/// Implemented by `ItemUpgradeSuggestionController`.
class IUpgradeSuggestion {
public:
    /// The home page has come into view.
    virtual void RefreshForHomeTab() = 0;

protected:
    ~IUpgradeSuggestion() = default;
};

}  // namespace Kestrane
