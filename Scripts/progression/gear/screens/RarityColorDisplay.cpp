/*
 * Turns a rarity into colours and spreads them over five lists of pictures and the particle
 * systems. The overload that takes a rarity looks the colours up and passes them to the other,
 * which calls Paint for each list. Every list has its own tween slot, so a new colour replaces
 * that list's running blend and leaves the others alone.
 */
#include "Scripts/progression/gear/screens/RarityColorDisplay.h"

#include "Engine/render/ParticleSystem.h"
#include "Engine/scene/Container.h"
#include "Engine/ui/Graphic.h"
#include "Engine/ui/Text.h"

namespace Kestrane {

void RarityColorDisplay::Describe(Fields& fields) {
    fields("baseImages", _baseImages)("highlightImages", _highlightImages)("titleImages", _titleImages);
    fields("borderGradientLightImages", _borderLightImages)("borderGradientDarkImages", _borderDarkImages);
    fields("particles", _particles)("changeColorDuration", _changeColorDuration)("rarityTitle", _rarityTitle);
}

void RarityColorDisplay::Inject(Container& services) { services(_stats); }

void RarityColorDisplay::SetRarityColors(GearRarity rarity, bool instant) {
    if (_rarityTitle) _rarityTitle->SetText(EnumName(rarity));
    if (const RarityColor* colors = _stats->Provider().GetRarityColorData(rarity)) SetRarityColors(*colors, instant);
}

void RarityColorDisplay::SetRarityColors(const RarityColor& colors, bool instant) {
    Paint(_baseImages, colors.BaseColor, instant, _tweens[0]);
    Paint(_highlightImages, colors.HighlightColor, instant, _tweens[1]);
    Paint(_titleImages, colors.TitleColor, instant, _tweens[2]);
    Paint(_borderLightImages, colors.BorderGradientLight, instant, _tweens[3]);
    Paint(_borderDarkImages, colors.BorderGradientDark, instant, _tweens[4]);
    // Particles switch to the gradient at once, even when the pictures blend.
    for (const Ref<ParticleSystem>& particles : _particles) {
        if (particles) particles->settings.colorOverLife = colors.Gradient;
    }
}

// Stops the old blend first, as it would go on writing over the new colour. The first picture
// supplies the start: a change that comes 0.2 s into a 0.5 s blend continues from the mixed
// colour.
void RarityColorDisplay::Paint(Graphics& graphics, Color color, bool instant, Tween& tween) const {
    tween.Kill();
    const auto paint = [&graphics](Color now) {
        for (const Ref<Graphic>& graphic : graphics) {
            if (graphic) graphic->SetColor(now);
        }
    };
    if (graphics.empty() || !graphics.front()) return;
    if (instant) return paint(color);
    tween = Tween::Value(graphics.front().Get(), graphics.front()->GetColor(), color, _changeColorDuration, paint).SetEase(Ease::OutSine);
}

}  // namespace Kestrane
