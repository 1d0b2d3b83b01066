#pragma once

namespace Kestrane {

class Container;
class Registry;

/// The Victory Path, and the calendar that schedules it.
void RegisterVictoryPath(Registry& registry);
void BindVictoryPath(Container& container);

}  // namespace Kestrane
