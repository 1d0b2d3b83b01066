#pragma once

namespace Kestrane {

/// Tells whether the scripted first match is running. Implemented by `TutorialManager`.
class ITutorialLevel {
public:
    virtual bool IsTutorialLevel() const = 0;

protected:
    ~ITutorialLevel() = default;
};

}  // namespace Kestrane
