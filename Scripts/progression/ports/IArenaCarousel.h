#pragma once

namespace Kestrane {

class SceneObject;

/// The home page's arena cards, on which the upgrade suggestion sits. Implemented by `LevelSelector`.
class IArenaCarousel {
public:
    /// No suggestion is shown over a locked arena.
    virtual bool IsActiveCardLocked() const = 0;
    /// Puts the suggestion back on the selected card and refreshes it with a new pick.
    virtual void RefreshItemUpgradeSuggestion() = 0;

protected:
    ~IArenaCarousel() = default;
};

}  // namespace Kestrane
