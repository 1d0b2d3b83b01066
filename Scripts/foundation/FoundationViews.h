#pragma once

namespace Kestrane {

class Registry;

/// Windows, tabs, widgets, feedback effects and the toolkit's scene behaviours.
void RegisterFoundationViews(Registry& registry);

}  // namespace Kestrane
