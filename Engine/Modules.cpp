#include "Engine/Modules.h"

#include "Engine/render/RenderModule.h"

namespace Kestrane {

void RegisterEngine(Registry& registry) { RegisterRender(registry); }

}  // namespace Kestrane
