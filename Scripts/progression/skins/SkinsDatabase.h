#pragma once

#include "Scripts/progression/skins/SkinData.h"

namespace Kestrane {

/// The catalogue of skins, loaded on first use.
class SkinsDatabase {
public:
    /// Any skin was selected, even the one that already was.
    static Event<Asset<SkinConfig>>& OnSelected();

    /// By ID, in the order of the numbers in their file names ("Skin 12").
    static const OrderedMap<int, Asset<SkinData>>& Data();
    /// The stored ID, or 0 when the catalogue has no such skin.
    static int GetSelected();
    static Asset<SkinConfig> GetCurrent();
    /// For opponents: every skin is handed out once before any repeats.
    static Asset<SkinData> GetRandom();
};

}  // namespace Kestrane
