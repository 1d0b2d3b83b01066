#pragma once

#include "Scripts/match/ports/MetaGame.h"
#include "Scripts/progression/skins/SkinData.h"
#include "Scripts/progression/skins/SkinsDatabase.h"

namespace Kestrane {

/// Dresses opponents from the catalogue of skins.
class OpponentWardrobe : public IOpponentSkins {
public:
    virtual ~OpponentWardrobe() = default;

    const SkinConfig& NextOpponentSkin() override { return *(_worn = SkinsDatabase::GetRandom()->Template()); }

private:
    Asset<SkinConfig> _worn;
};

}  // namespace Kestrane
