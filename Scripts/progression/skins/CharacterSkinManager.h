#pragma once

#include <map>

#include "Scripts/foundation/effects/FlickAnimator.h"
#include "Scripts/progression/skins/GearConfig.h"
#include "Scripts/progression/skins/SkinConfig.h"
#include "Scripts/progression/skins/SlotTargets.h"

namespace Kestrane {

struct SlotVisualisation {
    GearSlot slot = GearSlot::Eyebrows;
    Ref<MeshRenderer> slotRenderer;

    void Describe(Fields& fields) { fields("Slot", slot)("SlotRenderer", slotRenderer); }
};

/// Dresses one model: a skin on every slot, and gear over the slots that it names. It works on an inactive model too.
class CharacterSkinManager : public Component {
public:
    void Describe(Fields& fields) override;

    /// Covers any gear, which the caller applies again. The skin must outlive the model, as loaded assets do.
    void Apply(const SkinConfig& skin);
    /// `withVFX` flashes what it dressed.
    void Apply(const GearConfig& gear, bool withVFX);
    /// Puts on an equipped item's element, with the flash.
    void EquipGear(const GearConfig& gear) { Apply(gear, true); }
    /// Puts the skin back wherever that slot's gear was.
    void UnEquipGear(GearSlot slot);

    /// The renderer that it dressed. Null when the model lacks the slot, or the part has nothing for this sex and so hides it.
    Renderer* ApplyPart(const GearPart& part);
    void ClearGear(GearSlot slot);
    void PlayVFX(GearSlot slot, const std::vector<Renderer*>& renderers);

    Sex CurrentSex() const { return _currentSkin ? _currentSkin->GetSex() : Sex::Unisex; }

private:
    ISlotTarget* FindTarget(GearSlot slot);
    void BuildTargets();
    Renderer* ShowSkinIn(GearSlot slot);

    /// Left empty, each slot is the renderer below this object that bears its name in lower case.
    std::vector<SlotVisualisation> _slotVisualisations;
    Ref<MeshRenderer> _weaponVisualisation;
    Asset<FlickAnimationConfig> _gearFlickAnimationConfig;

    Ref<const SkinConfig> _currentSkin;
    std::map<GearSlot, std::unique_ptr<ISlotTarget>> _targets;
    std::map<GearSlot, FlickAnimator> _flickAnimators;
    std::map<GearSlot, Ref<const GearConfig>> _appliedGear;
};

}  // namespace Kestrane
