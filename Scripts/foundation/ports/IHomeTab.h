#pragma once

namespace Kestrane {

/// Tells whether the home page is the open tab. Implemented by `TabsManager`.
class IHomeTab {
public:
    virtual bool IsHomeTabActive() const = 0;

protected:
    ~IHomeTab() = default;
};

}  // namespace Kestrane
