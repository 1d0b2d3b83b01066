/*
 * Adds sound, vibration, a squash and optional particles to the engine's button, mostly by
 * wrapping the base class's pointer and tap handlers. Feedback is split: particles start on the
 * press, sound and vibration on the tap, and OnClicked fires on release. The adjustable variant
 * swaps caption and sprite together.
 */
#include "Scripts/foundation/controls/HapticButton.h"

#include "Engine/render/ParticleSystem.h"
#include "Engine/ui/Text.h"

namespace Kestrane {

HapticButton::HapticButton() { _press = {.scale = 0.9f, .pressSeconds = 0.15f, .releaseSeconds = 0.35f}; }

void HapticButton::Describe(Fields& fields) {
    Button::Describe(fields);
    fields("m_onClickSound", m_onClickSound)("m_hapticType", m_hapticType)("_useScale", _useScale)("particle", particle);
}

void HapticButton::OnCreate() {
    // Waits for OnCreate because the constructor runs before Describe can supply _useScale; a
    // scale of 1 leaves the size unchanged.
    if (!_useScale) _press.scale = 1;
}

void HapticButton::OnPointerDown(const PointerEvent& event) {
    // Checked before the base call, which handles the press, so a second finger on a held button
    // does not restart the particles.
    if (particle && IsInteractable() && !IsPressed()) particle->Play();
    Button::OnPointerDown(event);
}

void HapticButton::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    if (IsInteractable()) OnClicked(event);
}

void HapticButton::OnTap() {
    PlaySound(m_onClickSound);
    if (m_hapticType != VibationType::None) HapticFeedback::Play(m_hapticType);
    Button::OnTap();
}

void AdjustableHapticButton::Describe(Fields& fields) {
    HapticButton::Describe(fields);
    fields("background", background)("label", label);
    fields("blueSprite", blueSprite)("grayLargeSprite", grayLargeSprite)("limeSprite", limeSprite)("limeLargeSprite", limeLargeSprite);
}

void AdjustableHapticButton::SetText(std::string text, Variant variant) {
    label->SetText(std::move(text));
    background->SetSprite(SpriteOf(variant));
}

const Asset<Sprite>& AdjustableHapticButton::SpriteOf(Variant variant) const {
    switch (variant) {
        case Variant::Lime: return limeSprite;
        case Variant::LimeLarge: return limeLargeSprite;
        case Variant::Blue: return blueSprite;
        default: return grayLargeSprite;
    }
}

}  // namespace Kestrane
