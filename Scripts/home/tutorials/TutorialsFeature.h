#pragma once

namespace Kestrane {

class Container;
class Registry;

/// The home screen's guided tutorials.
void RegisterTutorials(Registry& registry);
void BindTutorials(Container& container);

}  // namespace Kestrane
