/*
 * Keeps one table, shared by the whole app, from step key to the marker of the control that the
 * step points at, and another to the extra markers lifted beside it. Markers enter and leave the
 * tables as they are enabled and disabled. Other code looks a key up with TryGet() or waits for
 * OnRegistered().
 */
#include "Scripts/home/tutorials/TutorialTargetRegistry.h"

#include "Engine/core/AppOwned.h"
#include "Engine/ui/Selectable.h"

namespace Kestrane {
namespace {

struct Registered {
    OrderedMap<std::string, Ref<TutorialTargetMarker>> markers;
    OrderedMap<std::string, std::vector<Ref<TutorialTargetMarker>>> extras;
    Event<const std::string&, TutorialTargetMarker&> onRegistered;
};

Registered& State() { return AppOwned<Registered>(); }

}  // namespace

void TutorialTargetMarker::Describe(Fields& fields) {
    fields("targetKey", targetKey)("target", target)("isExtraHighlight", isExtraHighlight)("extraHighlightStepIds", extraHighlightStepIds);
}

Selectable* TutorialTargetMarker::Target() const { return target ? target.Get() : Object().GetComponent<Selectable>(); }

void TutorialTargetMarker::OnEnable() {
    // An extra marker ignores its targetKey and is listed under each of its step ids instead.
    if (!isExtraHighlight) return TutorialTargetRegistry::Register(targetKey, *this);
    for (const std::string& step : extraHighlightStepIds) TutorialTargetRegistry::RegisterExtra(step, *this);
}

void TutorialTargetMarker::OnDisable() {
    if (!isExtraHighlight) return TutorialTargetRegistry::Unregister(targetKey, *this);
    for (const std::string& step : extraHighlightStepIds) TutorialTargetRegistry::UnregisterExtra(step, *this);
}

Event<const std::string&, TutorialTargetMarker&>& TutorialTargetRegistry::OnRegistered() { return State().onRegistered; }

void TutorialTargetRegistry::Register(const std::string& key, TutorialTargetMarker& marker) {
    // Stored before the event is raised, so a listener that calls TryGet() already finds the
    // marker.
    State().markers[key] = &marker;
    OnRegistered()(key, marker);
}

void TutorialTargetRegistry::Unregister(const std::string& key, const TutorialTargetMarker& marker) {
    auto& markers = State().markers;
    // If B took the key over from A, disabling A afterwards must leave B registered.
    if (const Ref<TutorialTargetMarker>* found = markers.Find(key); found && found->Get() == &marker) markers.Erase(key);
}

void TutorialTargetRegistry::RegisterExtra(const std::string& key, TutorialTargetMarker& marker) {
    State().extras[key].emplace_back(&marker);
}

void TutorialTargetRegistry::UnregisterExtra(const std::string& key, const TutorialTargetMarker& marker) {
    // Entries whose marker is gone are swept out on the same pass.
    if (auto* list = State().extras.Find(key)) std::erase_if(*list, [&](const auto& entry) { return !entry || entry.Get() == &marker; });
}

TutorialTargetMarker* TutorialTargetRegistry::TryGet(const std::string& key) {
    const Ref<TutorialTargetMarker>* found = State().markers.Find(key);
    // A key whose reference has become empty counts as not found.
    return found && *found ? found->Get() : nullptr;
}

std::vector<SceneObject*> TutorialTargetRegistry::GetExtraHighlights(const std::string& key) {
    std::vector<SceneObject*> objects;
    if (const auto* list = State().extras.Find(key)) {
        for (const Ref<TutorialTargetMarker>& marker : *list) {
            if (marker) objects.push_back(&marker->Object());
        }
    }
    return objects;
}

}  // namespace Kestrane
