/*
 * Maps gear slots of a model to targets that show an element, and layers looks on them: the skin
 * fills the slots, gear parts overwrite some, and taking gear off brings the skin's part back.
 * Both paths meet in ApplyPart, which finds the target and the element for the current sex. That
 * sex comes from the skin and is Unisex until one is applied, so the skin goes on before the gear.
 * The targets are built at the first lookup.
 */
#include "Scripts/progression/skins/CharacterSkinManager.h"

#include "Engine/core/Log.h"
#include "Engine/core/Strings.h"

namespace Kestrane {
namespace {

std::vector<SlotVisualisation> FindSlotsByName(const SceneObject& model) {
    std::vector<SlotVisualisation> found;
    for (const GearSlot slot : EnumValues<GearSlot>()) {
        if (const SceneObject* object = model.Find(ToLower(EnumName(slot)))) found.push_back({slot, object->GetComponent<MeshRenderer>()});
    }
    return found;
}

}  // namespace

void CharacterSkinManager::Describe(Fields& fields) {
    fields("slotVisualisations", _slotVisualisations)("weaponVisualisation", _weaponVisualisation);
    fields("gearFlickAnimationConfig", _gearFlickAnimationConfig);
}

void CharacterSkinManager::Apply(const SkinConfig& skin) {
    // Set before the loop, because ApplyPart takes the sex from it.
    _currentSkin = &skin;
    for (const GearSlot slot : EnumValues<GearSlot>()) ShowSkinIn(slot);
}

void CharacterSkinManager::Apply(const GearConfig& gear, bool withVFX) {
    // This record survives a change of skin, so UnEquipGear can still find the slots that the gear
    // dressed.
    _appliedGear[gear.Slot()] = &gear;
    std::vector<Renderer*> dressed;
    for (const GearPart& part : gear.Parts()) {
        if (Renderer* renderer = ApplyPart(part)) dressed.push_back(renderer);
    }
    if (withVFX) PlayVFX(gear.Slot(), dressed);
}

void CharacterSkinManager::UnEquipGear(GearSlot slot) {
    const auto restore = [this](GearSlot dressed) { PlayVFX(dressed, {ShowSkinIn(dressed)}); };
    // Forgets the gear while fetching its parts. With none on record, the slot itself is restored.
    const Ref<const GearConfig> gear = std::exchange(_appliedGear[slot], nullptr);
    if (!gear) return restore(slot);
    for (const GearPart& part : gear->Parts()) restore(part.slot);
}

Renderer* CharacterSkinManager::ApplyPart(const GearPart& part) {
    ISlotTarget* target = FindTarget(part.slot);
    if (!target) return nullptr;
    const SkinElementData* element = part.TryGetElementData(CurrentSex());
    target->SetActive(element != nullptr);
    if (!element) return nullptr;
    try {
        target->SetElementData(*element);
    } catch (const AssetError& error) {  // A look whose mesh is missing leaves its slot bare.
        Log::Error(error.what());
        target->SetActive(false);
        return nullptr;
    }
    return &target->GetRenderer();
}

void CharacterSkinManager::ClearGear(GearSlot slot) {
    if (ISlotTarget* target = FindTarget(slot)) target->SetActive(false);
}

void CharacterSkinManager::PlayVFX(GearSlot slot, const std::vector<Renderer*>& renderers) {
    // ShowSkinIn gives null for a slot that the skin leaves bare, and UnEquipGear passes that on
    // as a list holding one null, so the first entry is tested too.
    if (!renderers.empty() && renderers.front()) _flickAnimators[slot].PlayFlick(*_gearFlickAnimationConfig, renderers);
}

Renderer* CharacterSkinManager::ShowSkinIn(GearSlot slot) {
    const GearPart* part = _currentSkin ? _currentSkin->PartsDictionary().Find(slot) : nullptr;
    if (part) return ApplyPart(*part);
    ClearGear(slot);
    return nullptr;
}

ISlotTarget* CharacterSkinManager::FindTarget(GearSlot slot) {
    if (_targets.empty()) BuildTargets();
    const auto found = _targets.find(slot);
    return found == _targets.end() ? nullptr : found->second.get();
}

void CharacterSkinManager::BuildTargets() {
    if (_slotVisualisations.empty()) _slotVisualisations = FindSlotsByName(Object());
    for (const auto& [slot, renderer] : _slotVisualisations) {
        if (renderer) _targets[slot] = std::make_unique<SkinnedSlotTarget>(renderer);
    }
    // Assigned last, so that this renderer replaces one that the list above gave for the weapon
    // slot.
    if (_weaponVisualisation) _targets[GearSlot::Weapon] = std::make_unique<WeaponSlotTarget>(_weaponVisualisation);
}

}  // namespace Kestrane
