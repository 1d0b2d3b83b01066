/*
 * Filters the engine's trigger callbacks by layer and passes the rest to the virtual `Entered` and
 * `Left`, which raise the public events unless a subclass puts its own timing in between.
 */
#include "Scripts/foundation/triggers/InteractionTrigger.h"

#include "Scripts/foundation/toolkit/ValueExtensions.h"

namespace Kestrane {

void InteractionTrigger::Describe(Fields& fields) {
    fields("interactionMask", _interactionMask)("trigger", _trigger)("OnTriggerEnterE", OnTriggerEnterE)("OnTriggerExitE", OnTriggerExitE);
}

void InteractionTrigger::DescribeActions(Actions& actions) {
    actions("Show", this, &InteractionTrigger::Show)("Hide", this, &InteractionTrigger::Hide);
    actions("SetInteractable", this, &InteractionTrigger::SetInteractable);
}

void InteractionTrigger::SetInteractable(bool on) {
    // Looked up on first use and then kept; a collider assigned through the fields takes
    // precedence.
    if (!_trigger) _trigger = GetComponent<Collider>();
    _trigger->SetEnabled(on);
}

void InteractionTrigger::OnTriggerEnter(Collider& other) {
    if (Extensions::Includes(_interactionMask, other.Object().Layer())) Entered(other);
}

void InteractionTrigger::OnTriggerExit(Collider& other) {
    if (Extensions::Includes(_interactionMask, other.Object().Layer())) Left(other);
}

}  // namespace Kestrane
