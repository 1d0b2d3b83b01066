#pragma once

namespace Kestrane {

class Registry;

/// The opponent: its body, how it sees by rendered vision, hides and shoots, and its tuning.
void RegisterBots(Registry& registry);

}  // namespace Kestrane
