#pragma once

#include "Engine/scene/Component.h"

namespace Kestrane {

class Toggle;

/// The settings panel: four switches, and the legal pages.
class SettingsUI : public Component {
public:
    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<Toggle> _soundsToggle, _musicToggle, _hapticToggle, _batterySaveToggle;
    Ref<SceneObject> _variantGdpr;  ///< The part that is offered only where the SDK asks for it.
};

}  // namespace Kestrane
