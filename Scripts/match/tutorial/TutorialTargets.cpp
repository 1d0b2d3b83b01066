/*
 * Provides what the tutorial asks the player to hit or collect, and a mover that carries a model
 * along a path. A hit or a trigger entry calls Complete, which lets the first call through, plays
 * the subclass's effects and then tells the listening stage. Init clears the flag, so a checkpoint
 * can be completed anew.
 */
#include "Scripts/match/tutorial/TutorialTargets.h"

#include "Engine/core/AppOwned.h"
#include "Engine/core/Format.h"
#include "Engine/core/Random.h"
#include "Engine/render/ParticleSystem.h"
#include "Scripts/foundation/audio/AudioClipExtended.h"
#include "Scripts/foundation/settings/HapticFeedback.h"
#include "Scripts/foundation/triggers/InteractionTrigger.h"
#include "Scripts/match/collectibles/CollectibleVisuals.h"
#include "Scripts/match/hud/CombatText.h"

namespace Kestrane {
namespace {

// Owned by the app and not by a target, so that the targets draw from one common pool.
struct UnusedHitTexts {
    std::vector<std::string> texts;
};

}  // namespace

void MovingItem::Describe(Fields& fields) {
    fields("model", model)("movingPoints", movingPoints)("pathDuration", pathDuration)("pathEase", pathEase)("loopType", loopType);
}

void MovingItem::OnEnable() {
    if (movingPoints.empty()) return;
    std::vector<Vec3> path;
    // Positions are read once, so a point that moves later alters the path only when the item is
    // next enabled.
    for (const Ref<SceneObject>& point : movingPoints) path.push_back(point->Position());
    model->SetPosition(path.front());
    // The -1 loops without end, until Stop kills the tween.
    _movement = Tween::Path(model, std::move(path), pathDuration).SetEase(pathEase).SetLoops(-1, loopType);
}

void TutorialCheckpoint::Complete() {
    // The flag is set before the effects and the event, so a further hit during or after them does
    // nothing.
    if (std::exchange(_isComplete, true)) return;
    PlayEffects();
    OnComplete(*this);
}

void TutorialShootTarget::Describe(Fields& fields) {
    TutorialCheckpoint::Describe(fields);
    fields("audioOnHit", audioOnHit)("hitCollider", hitCollider)("textPosition", textPosition)("hitTexts", hitTexts);
    fields("particleOnHit", particleOnHit)("movingItem", movingItem);
}

void TutorialShootTarget::OnCreate() {
    if (!hitCollider) hitCollider = GetComponent<Collider>();
    // Only logged, since PlayEffects copes with a missing collider.
    if (!hitCollider) Log::Error(Format("{0} has no collider", Object().Name()));
}

void TutorialShootTarget::PlayEffects() {
    PlaySound(audioOnHit);
    if (movingItem) movingItem->Stop();
    CombatTextManager::Show(textPosition->Position(), DrawHitText(), false);
    HapticFeedback::Light();
    particleOnHit->Play();
    if (hitCollider) hitCollider->SetEnabled(false);
}

std::string TutorialShootTarget::DrawHitText() const {
    std::vector<std::string>& unused = AppOwned<UnusedHitTexts>().texts;
    if (unused.empty()) unused = hitTexts;
    // Swapping the pick to the back makes removal cheap: picking the first of Nice, Wow, Perfect
    // leaves Perfect, Wow in the pool.
    std::swap(Random::Pick(unused), unused.back());
    std::string text = std::move(unused.back());
    unused.pop_back();
    return text;
}

void TutorialCollectTarget::Describe(Fields& fields) {
    TutorialCheckpoint::Describe(fields);
    fields("interactionTrigger", interactionTrigger)("visuals", visuals);
}

void TutorialCollectTarget::OnCreate() {
    // The collider that entered is not examined here; whatever the trigger reports completes the
    // pickup.
    interactionTrigger->OnTriggerEnterE.Subscribe(this, [this](Collider&) { Complete(); });
}

void TutorialCollectTarget::PlayEffects() { visuals->PlayCollectEffects(); }

}  // namespace Kestrane
