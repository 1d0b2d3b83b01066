#pragma once

#include <memory>

#include "Engine/core/Enum.h"

namespace Kestrane {

KESTRANE_ENUM(VibationType, None, Light, Medium, Heavy);

/// Whatever turns a pulse into movement.
class IHapticModule {
public:
    virtual ~IHapticModule() = default;
    virtual void Light() = 0;
    virtual void Medium() = 0;
    virtual void Heavy() = 0;
};

/// Pulses by the device's own haptic effects.
class QuellinHapticModule final : public IHapticModule {
public:
    void Light() override;
    void Medium() override;
    void Heavy() override;
};

/// Short pulses, unless the player has switched them off.
class HapticFeedback {
public:
    static void Init(std::unique_ptr<IHapticModule> module);

    static void Play(VibationType type);
    static void Light() { Play(VibationType::Light); }
    static void Medium() { Play(VibationType::Medium); }
    static void Heavy() { Play(VibationType::Heavy); }
};

}  // namespace Kestrane
