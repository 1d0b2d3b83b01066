#pragma once

#include <string>
#include <vector>

#include "Engine/scene/SceneObject.h"

namespace Kestrane {

/// A text or a control that the player can see.
struct UIElement {
    Ref<SceneObject> object;
    std::string path;
    std::string text;  ///< Without tags. A control's is its caption: the texts on it, joined by blanks.
    Rect rect;         ///< The part that is not clipped, in screen pixels from the bottom left.
    bool isControl = false;
    bool tappable = false;  ///< A touch at its centre reaches it (for a text: the control that it is on), and that responds.
};

/// What is on the screen, from back to front, for tools and tests. A control's only text is not listed again.
std::vector<UIElement> InspectUI();

}  // namespace Kestrane
