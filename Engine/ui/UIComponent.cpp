/*
 * Finds the object's rectangle on first use and then reuses it.
 */
#include "Engine/ui/UIComponent.h"

namespace Kestrane {

RectTransform& UIComponent::Rectangle() const {
    if (!_rectangle) _rectangle = &RectTransform::Of(Object());
    return *_rectangle;
}

}  // namespace Kestrane
