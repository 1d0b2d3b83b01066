#pragma once

#include "Engine/scene/Component.h"

namespace Kestrane {

/// A pop-up that introduces or explains a feature. Its one button reports `OnPlay` and removes it.
class InfoPopup : public Component {
public:
    Event<> OnPlay;

    void DescribeActions(Actions& actions) override { actions("OnClickPlayButton", this, &InfoPopup::OnClickPlayButton); }

    void OnClickPlayButton() {
        if (Object().IsDestroyPending()) return;  // Two fingers can press in one frame.
        Object().Destroy();
        OnPlay();
    }
};

}  // namespace Kestrane
