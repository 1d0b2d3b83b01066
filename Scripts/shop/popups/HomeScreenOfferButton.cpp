/*
 * Passes taps on its button on as OnButtonClicked and shows whether it can be used, doing without
 * the button or the icon when either is not set.
 */
#include "Scripts/shop/popups/HomeScreenOfferButton.h"

#include "Engine/ui/Button.h"
#include "Engine/ui/Image.h"

namespace Kestrane {

void HomeScreenOfferButton::Describe(Fields& fields) { fields("OnButtonClicked", OnButtonClicked)("button", button)("icon", icon); }

void HomeScreenOfferButton::OnCreate() {
    if (button) button->OnClick.Subscribe(this, [this] { OnButtonClicked(); });
}

void HomeScreenOfferButton::SetInteractable(bool interactable) {
    if (button) button->SetInteractable(interactable);
    // Only the alpha changes; a white tint leaves the icon's own colours as they are.
    if (icon) icon->SetColor({1, 1, 1, interactable ? 1.0f : 0.5f});
}

}  // namespace Kestrane
