#pragma once

#include "Scripts/progression/skins/GearPart.h"

namespace Kestrane {

/// One full body set: what a character wears in every slot under its gear.
class SkinConfig : public DataAsset {
public:
    void Describe(Fields& fields) override { fields("Sex", _sex)("parts", _parts); }

    Sex GetSex() const { return _sex; }
    const OrderedMap<GearSlot, GearPart>& PartsDictionary() const { return _partsBySlot; }

private:
    void OnLoaded() override;

    Sex _sex = Sex::Unisex;
    std::vector<GearPart> _parts;
    OrderedMap<GearSlot, GearPart> _partsBySlot;
};

}  // namespace Kestrane
