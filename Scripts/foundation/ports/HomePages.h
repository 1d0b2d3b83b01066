// What the tab bar needs of the pages above it.
#pragma once

namespace Kestrane {

/// Implemented by `GearUI`.
class IGearPage {
public:
    virtual void Init() = 0;

protected:
    ~IGearPage() = default;
};

/// Implemented by `ItemUpgradeSuggestionController`.
class IUpgradeSuggestion {
public:
    /// The home page has come into view.
    virtual void RefreshForHomeTab() = 0;

protected:
    ~IUpgradeSuggestion() = default;
};

}  // namespace Kestrane
