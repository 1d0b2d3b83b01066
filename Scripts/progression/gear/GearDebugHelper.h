/*
 * Declares a helper whose commands exist once Inject has run; they act on the factory, database
 * and equipment it receives there.
 */
#pragma once

#include "Engine/scene/Container.h"

namespace Kestrane {

class EquipmentManager;
class GearDatabase;
class GearFactory;

/// The developer console's gear commands.
class GearDebugHelper : public Tracked {
public:
    void Inject(Container& services);

private:
    void GenerateMergeableGear();
    void ClearGear();

    Ref<GearFactory> _factory;
    Ref<GearDatabase> _database;
    Ref<EquipmentManager> _equipment;
};

}  // namespace Kestrane
