#pragma once

#include "Engine/scene/Component.h"

namespace Kestrane {

class Button;
class Image;

/// A button on the home screen's edge that leads to an offer or a live event. It only reports its taps; whoever placed it decides what
/// they do. Live events derive their own buttons from it, and a subclass that overrides `OnCreate` calls this one's first.
class HomeScreenOfferButton : public Component {
public:
    Event<> OnButtonClicked;

    void Describe(Fields& fields) override;

    /// A button that is not interactable keeps its place, with its icon at half strength.
    void SetInteractable(bool interactable);

protected:
    void OnCreate() override;

    Ref<Button> button;
    Ref<Image> icon;
};

}  // namespace Kestrane
