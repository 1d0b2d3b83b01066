#pragma once

#include "Engine/scene/Component.h"

namespace Kestrane {

/// A modal dialog of the SDK's. Its buttons call the actions `Close` and `Rate`.
class SdkDialog : public Component {
public:
    Event<const std::string&> OnClosed;  ///< Once, with "dismissed" or the number of stars.

    void Describe(Fields& fields) override { fields("_panel", _panel); }
    void DescribeActions(Actions& actions) override;
    /// Ahead of the game's windows, which must not also see the back key.
    int ExecutionOrder() const override { return -1000; }

private:
    void OnCreate() override;
    void Update() override;
    void Close() { Answer("dismissed"); }
    void Answer(const std::string& response);

    Ref<SceneObject> _panel;  ///< Pops in.
};

}  // namespace Kestrane
