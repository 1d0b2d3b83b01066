/*
 * Declares the unlock popup, whose Show must come before a claim, because the claim reports the
 * type stored there.
 */
#pragma once

#include "Scripts/progression/ammo/AmmoCard.h"

namespace Kestrane {

class AudioClipExtended;
class ParticleSystem;

/// Celebrates a newly unlocked type.
class AmmoUnlockPopup : public Component {
public:
    // Carries the type given to Show. Granting the free clips is left to the subscriber.
    Event<SpecialAmmoType> OnClaimed;

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override { actions("OnClaimClick", this, &AmmoUnlockPopup::OnClaimClick); }

    void Show(const SpecialAmmoTypeConfig& config);

private:
    void OnClaimClick();

    AmmoCard card;
    Ref<Text> freeClipsText;
    Ref<ParticleSystem> unlockVFX;
    Asset<AudioClipExtended> unlockSound;
    SpecialAmmoType _type = SpecialAmmoType::Default;
};

}  // namespace Kestrane
