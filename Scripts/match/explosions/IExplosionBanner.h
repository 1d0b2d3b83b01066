#pragma once

#include <string>

namespace Kestrane {

/// Announces a blast on the screen. Implemented by `GameplayUI`.
class IExplosionBanner {
public:
    virtual void ShowExplosionInfo(const std::string& label) = 0;

protected:
    ~IExplosionBanner() = default;
};

}  // namespace Kestrane
