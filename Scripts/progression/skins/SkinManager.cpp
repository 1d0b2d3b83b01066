/*
 * Dresses all the player's models alike, first at the first frame and then whenever a skin is
 * selected or gear goes on or off. A skin change puts the worn gear on again, since the skin
 * covers it.
 */
#include "Scripts/progression/skins/SkinManager.h"

#include "Scripts/progression/skins/CharacterSkinManager.h"
#include "Scripts/progression/skins/SkinsDatabase.h"

namespace Kestrane {

void SkinManager::Describe(Fields& fields) { fields("playerSkinsVisualisations", _models); }

void SkinManager::OnFirstFrame() {
    SkinsDatabase::OnSelected().Subscribe(this, &SkinManager::OnSkinSelected);
    // The event tells of later selections, so the current skin is put on by hand.
    OnSkinSelected(SkinsDatabase::GetCurrent());
    if (!_equipment) return;
    _equipment->OnGearPutOn.Subscribe(this, &SkinManager::ApplyGear);
    _equipment->OnGearTakenOff.Subscribe(this, &SkinManager::ClearGear);
}

void SkinManager::OnSkinSelected(const Asset<SkinConfig>& skin) {
    _currentSkinConfig = skin;
    ApplySkin(*skin, true);
}

bool SkinManager::IsPlayerMale() const { return _currentSkinConfig && _currentSkinConfig->GetSex() == Sex::Male; }

void SkinManager::ApplySkin(const SkinConfig& skin, bool withGear) {
    for (const auto& model : _models) model->Apply(skin);
    if (withGear) ApplyAllGear();
}

void SkinManager::ApplyAllGear() {
    if (!_equipment) return;
    // Follows the order of equipping, so where two elements share a slot the later one shows.
    for (const GearConfig* gear : _equipment->WornGear()) ApplyGear(*gear);
}

void SkinManager::ApplyGear(const GearConfig& gear) {
    for (const auto& model : _models) model->EquipGear(gear);
}

void SkinManager::ClearGear(GearSlot slot) {
    // UnEquipGear brings the skin back, whereas the model's own ClearGear would hide the slot.
    for (const auto& model : _models) model->UnEquipGear(slot);
}

}  // namespace Kestrane
