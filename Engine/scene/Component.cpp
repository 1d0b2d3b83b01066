/*
 * Sets the component's own flags and leaves what follows from them to the life cycle and the
 * routine functions.
 */
#include "Engine/scene/Component.h"

#include "Engine/scene/LifeCycle.h"

namespace Kestrane {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    LifeCycle::Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_object->IsActiveInHierarchy()) return {};
    _hostsRoutines = true;
    return Kestrane::StartRoutine(this, std::move(routine));
}

void Component::StopAllRoutines() {
    // Clearing the flag as it is read makes a repeated call do nothing.
    if (std::exchange(_hostsRoutines, false)) StopRoutines(this);
}

void Component::DestroyComponent() { LifeCycle::DestroyLater(*this); }

void Component::WatchTransform() { _watchesTransform = _object->_watched = true; }

}  // namespace Kestrane
