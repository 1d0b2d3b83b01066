/*
 * Presents one unlocked type with its free clips, effect and sound, and on the claim click
 * destroys itself and passes the type to OnClaimed; it grants no clips itself.
 */
#include "Scripts/progression/ammo/AmmoUnlockPopup.h"

#include "Engine/render/ParticleSystem.h"
#include "Scripts/foundation/analytics/QVKAnalyticsHelper.h"
#include "Scripts/foundation/audio/AudioClipExtended.h"
#include "Scripts/progression/ammo/SpecialAmmoController.h"

namespace Kestrane {

void AmmoUnlockPopup::Describe(Fields& fields) {
    fields("card", card)("freeClipsText", freeClipsText)("unlockVFX", unlockVFX)("unlockSound", unlockSound);
}

void AmmoUnlockPopup::Show(const SpecialAmmoTypeConfig& config) {
    // Kept because the claim comes later, when the config is no longer at hand.
    _type = config.type;
    card.Show(config);
    freeClipsText->SetText(SpecialAmmoController::FormatCount(config.freeClipsOnUnlock));
    unlockVFX->Play();
    PlaySound(unlockSound);
    QVKAnalyticsHelper::Instance()->PopupShown("special_ammo_unlock", "SpecialAmmo");
}

void AmmoUnlockPopup::OnClaimClick() {
    // Lets OnClaimed fire once even if the button is clicked again before the object is gone.
    if (Object().IsDestroyPending()) return;
    Object().Destroy();
    OnClaimed(_type);
}

}  // namespace Kestrane
