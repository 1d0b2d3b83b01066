/*
 * Looks elements up in a fresh InspectUI list on every call, so nothing is remembered between
 * frames.
 */
#include "Tools/drive/Elements.h"

#include "Engine/core/Strings.h"
#include "Tools/drive/Driver.h"

namespace Kestrane {

std::optional<UIElement> FindTappable(std::string_view pathOrCaption) {
    // The slash makes the last names match whole: "play" finds "/LevelCard/Play" but not
    // "/IntroPlay".
    const std::string pathEnd = "/" + ToLower(pathOrCaption);
    std::optional<UIElement> exact, byPathEnd;
    for (const UIElement& element : InspectUI()) {
        if (!element.tappable) continue;
        // No early exit: a later match replaces an earlier one, so the last in the list wins.
        if (EqualsIgnoreCase(element.path, pathOrCaption) || EqualsIgnoreCase(element.text, pathOrCaption)) exact = element;
        if (ToLower(element.path).ends_with(pathEnd)) byPathEnd = element;
    }
    return exact ? exact : byPathEnd;
}

bool IsTextVisible(std::string_view text) {
    return std::ranges::any_of(InspectUI(), [text](const UIElement& element) { return ContainsIgnoreCase(element.text, text); });
}

Vec2 TouchPoint(const UIElement& element) { return Driver::FlipY(element.rect.Center()); }

}  // namespace Kestrane
