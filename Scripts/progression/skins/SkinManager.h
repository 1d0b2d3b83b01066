#pragma once

#include "Engine/scene/Component.h"
#include "Scripts/foundation/types/GearTypes.h"
#include "Scripts/match/ports/ICharacterSkin.h"

namespace Kestrane {

class CharacterSkinManager;
class GearConfig;

/// The gear that shows on the player. Implemented by `EquipmentManager`.
class IWornGear {
public:
    Event<const GearConfig&> OnGearPutOn;
    Event<GearSlot> OnGearTakenOff;

    /// The elements of the equipped items, in the order of their equipping.
    virtual std::vector<const GearConfig*> WornGear() const = 0;

protected:
    ~IWornGear() = default;
};

/// Keeps every model of the player dressed in the selected skin and the equipped gear.
class SkinManager : public Component, public IPlayerSkin {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override { services.Optional(_equipment); }

    const Asset<SkinConfig>& CurrentSkinConfig() const { return _currentSkinConfig; }
    bool IsPlayerMale() const override;

    void ApplySkin(const SkinConfig& skin, bool withGear);
    void ApplyAllGear();
    void ApplyGear(const GearConfig& gear);
    void ClearGear(GearSlot slot);

private:
    void OnFirstFrame() override;
    void OnSkinSelected(const Asset<SkinConfig>& skin);

    std::vector<Ref<CharacterSkinManager>> _models;
    Ref<IWornGear> _equipment;
    Asset<SkinConfig> _currentSkinConfig;
};

}  // namespace Kestrane
