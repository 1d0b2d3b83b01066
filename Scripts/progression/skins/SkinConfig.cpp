/*
 * Indexes a loaded skin's parts by slot for PartsDictionary, logging an error for a slot that is
 * already taken.
 */
#include "Scripts/progression/skins/SkinConfig.h"

#include "Engine/core/Format.h"
#include "Engine/core/Log.h"

namespace Kestrane {

void SkinConfig::OnLoaded() {
    for (const GearPart& part : _parts) {
        if (!_partsBySlot.TryAdd(part.slot, part)) Log::Error(Format("{0} skin has {1} duplicate", Name(), EnumName(part.slot)));
    }
}

}  // namespace Kestrane
