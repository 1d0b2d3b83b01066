/*
 * Binds the stored fields of a gear element and, once it is loaded, warns about slots that several
 * parts share.
 */
#include "Scripts/progression/skins/GearConfig.h"

#include <set>

#include "Engine/core/Format.h"
#include "Engine/core/Log.h"

namespace Kestrane {

void GearConfig::Describe(Fields& fields) {
    fields("Slot", _slot)("elementName", _elementName)("icon", _icon)("description", _description);
    fields("parts", _parts)("gearStatEffect", _gearStatEffect)("id", _id);
}

// The repeated part stays in the list; CharacterSkinManager applies parts in order, so the last
// one decides.
void GearConfig::OnLoaded() {
    std::set<GearSlot> used;
    for (const GearPart& part : _parts) {
        if (!used.insert(part.slot).second)
            Log::Warning(Format("{0}: slot {1} is used by more than one part", Name(), EnumName(part.slot)));
    }
}

}  // namespace Kestrane
