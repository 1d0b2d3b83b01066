#pragma once

namespace Kestrane {

class Registry;

/// The pickups of the bot's turn.
void RegisterCollectibles(Registry& registry);

}  // namespace Kestrane
