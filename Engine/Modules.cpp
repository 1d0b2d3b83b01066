#include "Engine/Modules.h"

namespace Kestrane {

void RegisterEngine([[maybe_unused]] Registry& registry) {}

}  // namespace Kestrane
