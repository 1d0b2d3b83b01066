#pragma once

namespace Kestrane {

/// Tells whether the player has left the home screen for a match: from the start of the search for an opponent until the home screen
/// shows again after the result. Implemented by `Menu`.
class IMatchUnderWay {
public:
    virtual bool IsMatchUnderWay() const = 0;

protected:
    ~IMatchUnderWay() = default;
};

}  // namespace Kestrane
