#pragma once

#include "Engine/core/Enum.h"

namespace Kestrane {

/// How a drawn colour meets what is already there.
KESTRANE_ENUM(BlendMode, Opaque, Alpha, Additive, Premultiplied);

}  // namespace Kestrane
