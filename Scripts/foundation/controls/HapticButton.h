#pragma once

#include "Engine/ui/Button.h"
#include "Engine/ui/Image.h"
#include "Scripts/foundation/audio/AudioClipExtended.h"
#include "Scripts/foundation/settings/HapticFeedback.h"

namespace Kestrane {

class ParticleSystem;
class Text;

/// The game's button: it clicks, pulses and may sparkle.
class HapticButton : public Button {
public:
    Event<const PointerEvent&> OnClicked;  ///< The finger was lifted, wherever; `OnClick` is the tap.

    HapticButton();
    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnTap() override;

private:
    Asset<AudioClipExtended> m_onClickSound;
    VibationType m_hapticType = VibationType::Light;
    bool _useScale = true;         ///< Squashes under the finger.
    Ref<ParticleSystem> particle;  ///< Played on each press.
};

KESTRANE_ENUM(HapticButtonVariant, GrayLarge, Lime, LimeLarge, Blue);

/// A button whose caption and colour change with what it does.
class AdjustableHapticButton : public HapticButton {
public:
    using Variant = HapticButtonVariant;

    void Describe(Fields& fields) override;
    void SetText(std::string text, Variant variant);

private:
    const Asset<Sprite>& SpriteOf(Variant variant) const;

    Ref<Image> background;
    Ref<Text> label;
    Asset<Sprite> blueSprite, grayLargeSprite, limeSprite, limeLargeSprite;
};

}  // namespace Kestrane
