#pragma once

#include "Engine/scene/Component.h"

namespace Kestrane {

/// A modal question whose buttons call the action `Answer`. It closes on the first answer.
class SdkDialog : public Component {
public:
    Event<const std::string&> OnClosed;

    void DescribeActions(Actions& actions) override { actions("Answer", this, &SdkDialog::Answer); }

    void Answer(const std::string& response) {
        if (Object().IsDestroyPending()) return;
        Object().Destroy();
        OnClosed(response);
    }
};

}  // namespace Kestrane
