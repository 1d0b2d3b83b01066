#pragma once

#include "Engine/scene/Tween.h"
#include "Scripts/progression/gear/GearStatManager.h"

namespace Kestrane {

class Container;
class Graphic;
class ParticleSystem;
class Text;

/// Paints the parts of a view in the colours of an item's rarity. It is a part of the view, which passes it the container.
///
/// Each list of pictures takes one colour of the rarity; a template puts a picture in the list whose colour it should wear, and
/// leaves the other lists empty. Pictures are tinted, so a white picture shows the colour itself.
class RarityColorDisplay {
public:
    void Describe(Fields& fields);
    void Inject(Container& services);

    /// Also writes the rarity's name into the title text, when there is one. A rarity without colours leaves them as they are.
    void SetRarityColors(GearRarity rarity, bool instant);
    /// Not instant: each list blends from its first picture's colour over `changeColorDuration`.
    void SetRarityColors(const RarityColor& colors, bool instant);

private:
    using Graphics = std::vector<Ref<Graphic>>;

    void Paint(Graphics& graphics, Color color, bool instant, Tween& tween) const;

    Graphics _baseImages, _highlightImages, _titleImages, _borderLightImages, _borderDarkImages;
    std::vector<Ref<ParticleSystem>> _particles;  ///< Their colour over their life becomes the rarity's gradient.
    float _changeColorDuration = 0.5f;            ///< Seconds.
    Ref<Text> _rarityTitle;
    Ref<GearStatManager> _stats;
    Tween _tweens[5];  ///< One for each list of pictures, in the order above.
};

}  // namespace Kestrane
