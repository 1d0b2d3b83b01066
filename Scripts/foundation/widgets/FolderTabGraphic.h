#pragma once

#include "Engine/ui/Graphic.h"
#include "Engine/ui/Painter.h"
#include "Engine/ui/Sprite.h"

namespace Kestrane {

/// A panel shaped like a folder, with a raised tab at its top left. A nine-sliced sprite's border runs round the whole outline.
class FolderTabGraphic : public Graphic {
public:
    struct Shape {
        std::vector<UIVertex> vertices;
        std::vector<uint32_t> triangles;
    };

    void Describe(Fields& fields) override;

    void SetSprite(Asset<Sprite> sprite) { _sprite = std::move(sprite); }
    /// A larger value makes the border thinner.

    Shape BuildShape(const Rect& rect) const;
    void Paint(Painter& painter) override;

private:
    float BorderScale() const { return 1 / std::max(_pixelsPerUnitMultiplier, 0.01f); }

    Asset<Sprite> _sprite;
    float _pixelsPerUnitMultiplier = 1;
    float _tabWidth = 40, _notchDepth = 40;  ///< Canvas units.
    float _tabAngleDegrees = 45;             ///< Of the tab's right flank, from the horizontal.
};

}  // namespace Kestrane
