#pragma once

namespace Kestrane {

class Container;
class Registry;

/// The weekly missions and the Headshot League.
void RegisterLiveEvents(Registry& registry);
void BindLiveEvents(Container& container);

}  // namespace Kestrane
