#pragma once

namespace Kestrane {

/// The gear that the player fights with; its numbers come through `IPlayerStrength`. Implemented by `EquipmentManager`.
class IPlayerEquipment {
public:
    /// Equips a weapon when none is equipped.
    virtual void MakeSureWeaponEquipped() = 0;

protected:
    ~IPlayerEquipment() = default;
};

}  // namespace Kestrane
