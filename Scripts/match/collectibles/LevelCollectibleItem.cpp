/*
 * Turns the first touch of the trigger into a single collection: effects, hidden trigger, then the
 * event.
 */
#include "Scripts/match/collectibles/LevelCollectibleItem.h"

#include "Scripts/foundation/triggers/InteractionTrigger.h"
#include "Scripts/match/collectibles/CollectibleVisuals.h"

namespace Kestrane {

void LevelCollectibleItem::Describe(Fields& fields) { fields("interactionTrigger", interactionTrigger)("visuals", visuals); }

void LevelCollectibleItem::OnCreate() {
    interactionTrigger->OnTriggerEnterE.Subscribe(this, [this](Collider&) { Collect(); });
}

void LevelCollectibleItem::Collect() {
    // Marks the record while testing it, so a second touch stops here, as does one before `Init`.
    if (!_data || std::exchange(_data->collected, true)) return;
    visuals->PlayCollectEffects();
    interactionTrigger->Hide();
    OnCollect(*this);
}

}  // namespace Kestrane
