// How `SpecialAmmoController` introduces the feature and each new type on the home screen.
#include <algorithm>

#include "Scripts/foundation/menu_queue/MenuActionQueue.h"
#include "Scripts/foundation/windows/InfoPopup.h"
#include "Scripts/progression/ammo/AmmoUnlockPopup.h"
#include "Scripts/progression/ammo/SpecialAmmoController.h"
#include "Scripts/progression/ports/ILoadoutTutorials.h"

namespace Kestrane {

// Both actions share one runner and differ only in their condition, so whichever the queue starts
// plays the same sequence and answers `Continue` when that sequence calls back. The queue gets
// pointers to the actions inside the two members, so these must stay in place while it can use
// them.
void SpecialAmmoController::RegisterMenuActions() {
    const auto run = [this](MenuContext, MenuActionDone done) { TryShowPopups([done] { done(MenuActionOutcome::Continue); }); };
    _firstUnlockAction.emplace(
        MenuActionId::SpecialAmmoFirstUnlock, [this](MenuContext) { return HasFirstUnlockToShow(); }, run);
    _unlockAction.emplace(
        MenuActionId::SpecialAmmo, [this](MenuContext) { return HasIntroToShow() || HasUnlockPopupsToShow(); }, run);
    _menuActionQueue->Register(&*_firstUnlockAction);
    _menuActionQueue->Register(&*_unlockAction);
}

bool SpecialAmmoController::HasUnlockPopupsToShow() const {
    return IsEnabled() && std::ranges::any_of(GetAmmoToUnlock(), [this](SpecialAmmoType type) { return IsNewlyUnlocked(type); });
}

// Holds only until any type other than the default has been introduced; from then on further
// unlocks are left to the second action.
bool SpecialAmmoController::HasFirstUnlockToShow() const {
    const auto isSeen = [](const AmmoInventoryEntry& entry) { return entry.type != SpecialAmmoType::Default && entry.introSeen; };
    return (HasIntroToShow() || HasUnlockPopupsToShow()) && std::ranges::none_of(_state.entries, isSeen);
}

bool SpecialAmmoController::ShouldShowForcedTutorial(bool allowPendingIntro) const {
    return IsEnabled() && IsForcedTutorialEnabled() && (_state.introSeen || allowPendingIntro) && IsMinUnlockLevelReached();
}

std::vector<SpecialAmmoType> SpecialAmmoController::GetAmmoToUnlock() const {
    std::vector<SpecialAmmoType> types = UnlockedSpecialTypes();
    std::erase_if(types, [this](SpecialAmmoType type) { return _state.Read(type).introSeen; });
    // Highest `unlockBattle` first, so unlocks at battles 10, 30 and 20 come out as 30, 20, 10 and
    // ties keep their order. `ShowUnlockPopup` relies on this to find the newest type first. The
    // config is dereferenced unchecked, so each unlocked type needs one.
    std::ranges::stable_sort(types, std::greater(), [this](SpecialAmmoType type) { return GetConfig(type)->unlockBattle; });
    return types;
}

void SpecialAmmoController::TryShowPopups(std::function<void()> onDone) {
    if (!IsEnabled() || !IsMinUnlockLevelReached()) return onDone();
    if (!HasIntroToShow()) return ShowUnlockPopup(std::move(onDone));

    introPopup.Instantiate(popupParent.Get()).OnPlay.Subscribe(this, [this, onDone] {
        // Seen is recorded and saved on the tap, before the unlock pop-up opens, so an intro that
        // was never acknowledged comes up again.
        _state.introSeen = true;
        _state.Save();
        ShowUnlockPopup(onDone);
    });
}

void SpecialAmmoController::ShowUnlockPopup(std::function<void()> onDone) {
    std::optional<SpecialAmmoType> newest;
    // Only one type gets a pop-up. With three new types from battles 30, 20 and 10, the one from
    // 30 is kept and the other two are marked seen here, which also hands over their free clips.
    // The loop runs over a returned list, so marking types does not disturb it.
    for (SpecialAmmoType type : GetAmmoToUnlock()) {
        if (!newest && IsNewlyUnlocked(type)) {
            newest = type;
        } else {
            MarkAmmoUnlockPopupSeen(type);
        }
    }
    if (!newest) return onDone();

    AmmoUnlockPopup& popup = unlockPopup.Instantiate(popupParent.Get());
    popup.OnClaimed.Subscribe(this, [this, onDone](SpecialAmmoType type) {
        // The shown type is marked on the claim, not when the pop-up opens, so an unclaimed one is
        // still pending next time. If the tutorial starts, it takes over `onDone`.
        MarkAmmoUnlockPopupSeen(type);
        if (_tutorials && ShouldShowForcedTutorial(false)) return _tutorials->TryStartAmmoEquipTutorial(onDone);
        onDone();
    });
    popup.Show(*GetConfig(*newest));
}

void SpecialAmmoController::MarkAmmoUnlockPopupSeen(SpecialAmmoType type) {
    // Sets the flag and reads its old value in one step, so a repeated call for the same type
    // gives no second batch of clips.
    if (std::exchange(_state.GetOrCreate(type).introSeen, true)) return;
    AddClips(type, GetFreeClipsOnUnlock(type), "ammo_unlock", "ammo_unlock_popup", "special_ammo");
}

}  // namespace Kestrane
