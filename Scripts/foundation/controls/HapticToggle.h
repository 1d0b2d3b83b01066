#pragma once

#include "Engine/ui/Toggle.h"
#include "Scripts/foundation/audio/AudioManager.h"
#include "Scripts/foundation/settings/HapticFeedback.h"

namespace Kestrane {

/// A switch that clicks and pulses when it goes on, and is silent when it goes off.
class HapticToggle : public Toggle {
public:
    void Describe(Fields& fields) override {
        Toggle::Describe(fields);
        fields("m_onClickSound", m_onClickSound)("m_hapticType", m_hapticType);
    }

protected:
    void OnCreate() override {
        Toggle::OnCreate();
        OnValueChanged.Subscribe(this, &HapticToggle::GiveFeedback);
    }

private:
    void GiveFeedback(bool on) {
        if (!on) return;
        AudioManager::Sounds().Play({.clip = m_onClickSound, .applyTimeScale = false});
        if (m_hapticType != VibationType::None) HapticFeedback::Play(m_hapticType);
    }

    Asset<AudioClip> m_onClickSound;
    VibationType m_hapticType = VibationType::Light;
};

}  // namespace Kestrane
