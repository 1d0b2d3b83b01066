#pragma once

#include <optional>
#include <string_view>

#include "Engine/ui/UIInspector.h"

namespace Kestrane {

/// The frontmost tappable element with that path or caption, ignoring case; failing that, one whose path ends in those names.
std::optional<UIElement> FindTappable(std::string_view pathOrCaption);
/// Whether any visible text contains this one, ignoring case.
bool IsTextVisible(std::string_view text);
/// Where the driver touches the element.
Vec2 TouchPoint(const UIElement& element);

}  // namespace Kestrane
