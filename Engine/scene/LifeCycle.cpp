/*
 * Takes components from injection through creation and updates to destruction. A new tree is
 * adopted, bound, injected and then activated; later changes of activity or of the enabled flag
 * end in Refresh, which compares the state a component should have with the one stored. A
 * component going live for the first time waits for its first frame, then joins the update lists,
 * which Run merges, calls and prunes. Destruction is queued until DestroyPending.
 */
#include "Engine/scene/LifeCycle.h"

namespace Kestrane {
namespace {

int OrderOf(const Ref<Component>& component) { return component ? component->ExecutionOrder() : 0; }

}  // namespace

struct LifeCycle::UpdateList {
    Component::UpdateKind kind;
    std::vector<Ref<Component>> components;  ///< By execution order, then by when they were first enabled.
    std::vector<Ref<Component>> joining;
};

struct LifeCycle::State {
    SceneObject world{"World"};
    std::vector<Ref<Component>> awaitingFirstFrame;
    UpdateList fixed{Component::FixedUpdates}, update{Component::Updates}, late{Component::LateUpdates};
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;

    // RefreshActivity counts an object without a parent as inactive, so the root's flag has to be
    // set directly.
    State() { world._isWorld = world._activeInHierarchy = true; }
};

SceneObject& LifeCycle::World() { return AppOwned<State>().world; }

SceneObject& LifeCycle::Introduce(std::unique_ptr<SceneObject> tree, SceneObject& parent) {
    SceneObject& root = parent.Adopt(std::move(tree));
    const std::vector<Component*> components = root.GetComponentsInChildren<Component>(Inactive::Include);
    root.ForEachInTree(InstallBindings, Inactive::Include);
    for (Component* component : components) Inject(*component);
    RefreshActivity(root);
    parent.NotifyChildrenChanged();
    return root;
}

void LifeCycle::Introduce(Component& component) {
    Inject(component);
    // On an inactive object the component stays uncreated and Refresh changes nothing; activating
    // the object creates it later.
    if (component.Object().IsActiveInHierarchy()) Create(component);
    Refresh(component);
}

void LifeCycle::InstallBindings(SceneObject& object) {
    for (Installer* installer : object.GetComponents<Installer>()) {
        // Services() is asked while the object has no container of its own, and its answer becomes
        // the new container's parent.
        if (!object._container) object._container = std::make_unique<Container>(&object.Services(), &object);
        Guarded([&] { installer->InstallBindings(*object._container); });
    }
    if (object._container) object._container->MakeEagerServices();
}

void LifeCycle::Inject(Component& component) {
    Guarded([&] { component.Object().Services().InjectInto(component); });
}

void LifeCycle::RefreshActivity(SceneObject& object) {
    const bool active = object._activeSelf && object._parent && object._parent->_activeInHierarchy;
    if (active == object._activeInHierarchy) return;
    std::vector<Component*> affected;
    SpreadActivity(object, active, affected);
    if (active) return Activate(affected);
    // Routines stop on all affected components before the first OnDisable runs. Disabling a single
    // component goes through Refresh alone and leaves its routines running.
    for (Component* component : affected) component->StopAllRoutines();
    for (Component* component : affected) Refresh(*component);
}

void LifeCycle::SpreadActivity(SceneObject& object, bool active, std::vector<Component*>& affected) {
    object._activeInHierarchy = active;
    for (const auto& component : object._components) affected.push_back(component.get());
    // A child that is switched off ends the walk, so nothing below it is touched. Parents are
    // collected before children, an order that the stable sort in Activate preserves.
    for (const auto& child : object._children) {
        if (child->_activeSelf) SpreadActivity(*child, active, affected);
    }
}

// Everything that this activation reached is created, even when an earlier OnCreate has hidden it again: a window that hides itself
// on creation leaves its contents subscribed and ready.
void LifeCycle::Activate(std::vector<Component*>& components) {
    std::ranges::stable_sort(components, {}, &Component::ExecutionOrder);
    for (auto first = components.begin(); first != components.end();) {
        // One pass handles one execution order: with orders -5, 0, 0, the first component is
        // created and enabled before the other two are created, and both of those are created
        // before either is enabled.
        const auto last = std::ranges::upper_bound(first, components.end(), (*first)->ExecutionOrder(), {}, &Component::ExecutionOrder);
        for (Component* component : std::span(first, last)) Create(*component);
        for (Component* component : std::span(first, last)) Refresh(*component);
        first = last;
    }
}

void LifeCycle::Create(Component& component) {
    // The flag is set before the call, so OnCreate runs at most once, even if it throws.
    if (!component._ended && !std::exchange(component._created, true)) Guarded([&] { component.OnCreate(); });
}

void LifeCycle::Refresh(Component& component) {
    const bool live = component._created && !component._ended && component._enabled && component.Object().IsActiveInHierarchy();
    // The new state is stored before the callback, so a nested change compares against it:
    // SetEnabled(false) inside OnEnable runs OnDisable at once.
    if (std::exchange(component._live, live) == live) return;
    if (live) component._started ? Enlist(component) : AppOwned<State>().awaitingFirstFrame.push_back(&component);
    Guarded([&] { live ? component.OnEnable() : component.OnDisable(); });
}

void LifeCycle::Enlist(Component& component) {
    State& state = AppOwned<State>();
    for (UpdateList* list : {&state.fixed, &state.update, &state.late}) {
        // Wanted, not yet listed and of this list's kind: wanted 6 with listed 2 leaves 4, so only
        // the late list takes it. The listed bit prevents double entries.
        if (!(component._wantedUpdates & ~component._listedUpdates & list->kind)) continue;
        component._listedUpdates |= list->kind;
        list->joining.push_back(&component);
    }
}

void LifeCycle::RunFirstFrames() {
    auto& awaiting = AppOwned<State>().awaitingFirstFrame;
    // OnFirstFrame may bring further components to life; they queue up in the emptied list and get
    // their turn in the next round.
    while (!awaiting.empty()) {
        auto batch = std::exchange(awaiting, {});
        std::ranges::stable_sort(batch, {}, OrderOf);
        for (const Ref<Component>& component : batch) {
            // A component switched off and on again before its first frame is queued twice, and
            // _started lets one entry through. One that is not live keeps _started unset and is
            // queued again when it next goes live.
            if (!component || !component->_live || std::exchange(component->_started, true)) continue;
            Enlist(*component);
            Guarded([&] { component->OnFirstFrame(); });
        }
    }
}

void LifeCycle::Run(UpdateList& list, void (Component::*update)()) {
    // Runs before the merge, so a component started here already gets its update in this pass.
    RunFirstFrames();
    if (!list.joining.empty()) {
        std::erase(list.components, nullptr);
        std::erase(list.joining, nullptr);
        // Newcomers enter only here, never during the loop below, whose iterators would not
        // survive a growing vector. The stable sort keeps them behind older components of equal
        // order.
        std::ranges::move(std::exchange(list.joining, {}), std::back_inserter(list.components));
        std::ranges::stable_sort(list.components, {}, OrderOf);
    }
    for (const Ref<Component>& component : list.components) {
        if (component && component->_live) Guarded([&] { ((*component).*update)(); });
    }
    std::erase_if(list.components, [&](const Ref<Component>& component) {
        if (component && component->_live && (component->_wantedUpdates & list.kind)) return false;
        // Clearing the bit lets Enlist take the component back once it is live again, provided it
        // still wants this kind of update.
        if (component) component->_listedUpdates &= ~list.kind;
        return true;
    });
}

void LifeCycle::RunFixedUpdates() { Run(AppOwned<State>().fixed, &Component::FixedUpdate); }
void LifeCycle::RunUpdates() { Run(AppOwned<State>().update, &Component::Update); }
void LifeCycle::RunLateUpdates() { Run(AppOwned<State>().late, &Component::LateUpdate); }

void LifeCycle::DestroyLater(SceneObject& object) { AppOwned<State>().doomedObjects.push_back(&object); }
void LifeCycle::DestroyLater(Component& component) { AppOwned<State>().doomedComponents.push_back(&component); }

void LifeCycle::DestroyPending() {
    State& state = AppOwned<State>();
    // OnDestroy may doom more objects or components; the loop repeats until both queues stay
    // empty.
    while (!state.doomedObjects.empty() || !state.doomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(state.doomedComponents, {})) {
            if (!component) continue;
            End({component.Get()});
            auto& siblings = component->Object()._components;
            // Searched for after End, because OnDestroy may have changed the list of siblings.
            const auto slot = std::ranges::find(siblings, component.Get(), &std::unique_ptr<Component>::get);
            // Keeps the component alive until its slot is erased, so its destructor runs when the
            // list no longer contains it.
            const std::unique_ptr<Component> ended = std::move(*slot);
            siblings.erase(slot);
        }
        for (const Ref<SceneObject>& object : std::exchange(state.doomedObjects, {})) {
            if (object) DestroyNow(*object);
        }
    }
}

void LifeCycle::End(const std::vector<Component*>& components) {
    for (Component* component : components) {
        // Setting _ended first makes Refresh see the component as not live, so OnDisable comes
        // before OnDestroy, and it bars any later creation.
        if (std::exchange(component->_ended, true)) continue;
        Refresh(*component);
        if (component->_created) Guarded([&] { component->OnDestroy(); });
        component->StopAllRoutines();
    }
}

void LifeCycle::DestroyNow(SceneObject& object) {
    // Switching the object off first runs the tree's OnDisable calls before the first OnDestroy.
    // End then also covers components on inactive objects, which the activity change did not
    // reach.
    object._activeSelf = false;
    RefreshActivity(object);
    End(object.GetComponentsInChildren<Component>(Inactive::Include));
    object.Detach();
}

}  // namespace Kestrane
