#pragma once

#include "Engine/scene/Component.h"

namespace Kestrane {

KESTRANE_ENUM(SpecialItemType, MovingWall, ArmorPlates);

/// On a level's top object: the things in it that a player is introduced to before first meeting them, in that order.
class LevelSpecialItems : public Component {
public:
    void Describe(Fields& fields) override { fields("items", _items); }

    const std::vector<SpecialItemType>& Items() const { return _items; }

private:
    std::vector<SpecialItemType> _items;
};

}  // namespace Kestrane
