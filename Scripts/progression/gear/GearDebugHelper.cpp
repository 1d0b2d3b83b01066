/*
 * Registers console commands that fill or empty the player's gear through the same database and
 * factory calls as the game.
 */
#include "Scripts/progression/gear/GearDebugHelper.h"

#include "Scripts/foundation/console/Cheats.h"
#include "Scripts/progression/gear/EquipmentManager.h"
#include "Scripts/progression/gear/GearDatabase.h"
#include "Scripts/progression/gear/GearFactory.h"

namespace Kestrane {

void GearDebugHelper::Inject(Container& services) {
    services(_factory)(_database)(_equipment);
    Cheats(this, CheatSource::GearDebug, "Gear")
        .Command("Add Random Gear", [this] { _database->AddGear(_factory->GenerateGear()); })
        .Command("Grant Mergeable Gear", [this] { GenerateMergeableGear(); })
        .Command("Clear Gear", [this] { ClearGear(); });
}

void GearDebugHelper::GenerateMergeableGear() {
    // This item is drawn for its element alone and never reaches the database.
    const Asset<GearConfig> element = _factory->GenerateGear()->Config;
    for (int i = 0; i < 3; ++i) _database->AddGear(GearFactory::GenerateGear(element, GearRarity::Common, 0, true));
}

void GearDebugHelper::ClearGear() {
    // Both are cleared because ids start again at 0, and a slot still naming 0 would come to mean
    // the next item added.
    _database->ClearAllGear();
    _equipment->Clear();
}

}  // namespace Kestrane
