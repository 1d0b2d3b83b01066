#pragma once

namespace Kestrane {

class Registry;

void RegisterBots(Registry& registry);

}  // namespace Kestrane
