/*
 * Drives the character's animator by numbered triggers and, after a flourish, waits out its length
 * before an idle follows.
 */
#include "Scripts/progression/skins/shop/ShopPreviewModel.h"

#include "Engine/animation/Animator.h"
#include "Engine/core/Random.h"
#include "Scripts/progression/skins/Skin.h"

namespace Kestrane {

void ShopPreviewModel::Describe(Fields& fields) {
    fields("animator", _animator)("skin", _skin)("idleRange", _idleRange)("previewRange", _previewRange)("purchaseRange", _purchaseRange);
}

void ShopPreviewModel::Idle() {
    // Without this, the timer of an earlier flourish would cut a later one short with its idle.
    _idleDelay.Kill();
    _idleDelay = Tween::Delay(this, _animator->CurrentLength(), [this] { PlayVariant("Idle", _idleRange); });
}

void ShopPreviewModel::Flourish(const std::string& name, int range) {
    PlayVariant(name, range);
    _animator->Evaluate();  // takes the trigger now, so that the wait is for the flourish and not for the state before it
    Idle();
}

void ShopPreviewModel::PlayVariant(const std::string& name, int range) {
    std::vector<int>& unplayed = _unplayed[name];
    // A range of 2 refills the list with 0, 1 and 2. The last of one round may also open the next.
    if (unplayed.empty()) {
        for (int variant = 0; variant <= range; ++variant) unplayed.push_back(variant);
    }
    const int variant = Random::Pick(unplayed);
    std::erase(unplayed, variant);
    _animator->SetTrigger(name + std::to_string(variant));
}

}  // namespace Kestrane
