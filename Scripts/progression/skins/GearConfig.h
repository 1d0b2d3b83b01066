#pragma once

#include "Scripts/progression/gear/GearStatEffect.h"
#include "Scripts/progression/skins/GearPart.h"

namespace Kestrane {

/// One gear element, a file in Shop/Gear: what all items of that kind are called, look like and give.
class GearConfig : public DataAsset {
public:
    static constexpr int NoId = -1;

    void Describe(Fields& fields) override;

    GearSlot Slot() const { return _slot; }
    const std::string& ElementName() const { return _elementName; }
    const Asset<Sprite>& Icon() const { return _icon; }
    const std::string& Description() const { return _description; }
    /// The slots it dresses, in order; they need not include its own.
    const std::vector<GearPart>& Parts() const { return _parts; }
    const Asset<GearStatEffect>& StatEffect() const { return _gearStatEffect; }
    /// Stored items refer to their element by this, so it never changes.
    int Id() const { return _id; }

private:
    void OnLoaded() override;

    GearSlot _slot = GearSlot::Eyebrows;
    std::string _elementName;
    Asset<Sprite> _icon;
    std::string _description;
    std::vector<GearPart> _parts;
    Asset<GearStatEffect> _gearStatEffect;
    int _id = NoId;
};

}  // namespace Kestrane
