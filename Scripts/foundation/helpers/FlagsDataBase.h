#pragma once

#include <string_view>

#include "Engine/scene/Assets.h"
#include "Engine/ui/Sprite.h"

namespace Kestrane {

/// The flags of the world's countries.
class FlagsDataBase {
public:
    /// The code is two capital letters; an unknown one gives an empty asset. A flag is read when it is first asked for.
    static Asset<Sprite> TryGetByCountry(std::string_view code);
};

}  // namespace Kestrane
