#pragma once

namespace Kestrane {

class Registry;

/// The scripted first match, and the opponent's reveal in the second.
void RegisterFirstMatch(Registry& registry);

}  // namespace Kestrane
