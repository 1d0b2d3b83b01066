// The one header that a component needs: it brings objects, references, events, fields, assets, injection, routines and time.
#pragma once

#include "Engine/core/Event.h"
#include "Engine/core/Fields.h"
#include "Engine/core/Log.h"
#include "Engine/core/Time.h"
#include "Engine/scene/Assets.h"
#include "Engine/scene/Container.h"
#include "Engine/scene/References.h"
#include "Engine/scene/Routine.h"
#include "Engine/scene/SceneObject.h"

namespace Kestrane {

/// A behaviour of a scene object. Its life: fields are read; `Inject` (inactive objects too); `OnCreate` inside the first activation;
/// `OnEnable`; `OnFirstFrame` before its first update; the updates; `OnDisable`; `OnDestroy`. Among objects activated together, every
/// `OnCreate` of one execution order runs before the first `OnEnable` of that order, parents before children.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;

    virtual void Describe(Fields&) {}
    /// The methods that templates (`"OnClick": "Close"`) and animation events may call by name.
    virtual void DescribeActions(Actions&) {}
    virtual void Inject(Container&) {}
    /// Lower runs first, in every step of the life cycle. The engine's own components use negative values.
    virtual int ExecutionOrder() const { return 0; }
    /// Called after the animator has written described fields directly.
    virtual void OnFieldsChanged() {}

    SceneObject& Object() const { return *_object; }
    const std::string& Name() const { return _object->Name(); }
    template <class T>
    T* GetComponent() const {
        return _object->GetComponent<T>();
    }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _live; }  ///< Between `OnEnable` and `OnDisable`.

    /// Runs the routine at once, up to its first wait. It ends when the object is deactivated; on an inactive object it never starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Removes this component alone, at the frame's end. `Object().Destroy()` removes the object.
    void DestroyComponent();

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnFirstFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}  ///< Only after `OnCreate` has run.

    virtual void OnParentChanged() {}    ///< This object, or an ancestor, has a new parent.
    virtual void OnChildrenChanged() {}  ///< A child was added, removed, reordered, activated or deactivated.
    /// After `WatchTransform`: the world pose has changed since it was last read. Only take note here; do not read or set poses.
    virtual void OnTransformChanged() {}
    void WatchTransform();

private:
    friend class SceneObject;
    friend class LifeCycle;

    enum UpdateKind : uint8_t { FixedUpdates = 1, Updates = 2, LateUpdates = 4 };

    // A component that does not override one of these leaves that list on its first call.
    virtual void FixedUpdate() { _wantedUpdates &= ~FixedUpdates; }
    virtual void Update() { _wantedUpdates &= ~Updates; }
    virtual void LateUpdate() { _wantedUpdates &= ~LateUpdates; }

    SceneObject* _object = nullptr;
    uint8_t _wantedUpdates = FixedUpdates | Updates | LateUpdates;
    uint8_t _listedUpdates = 0;
    bool _enabled = true, _created = false, _live = false, _started = false, _ended = false;
    bool _hostsRoutines = false, _watchesTransform = false;
};

/// Binds services for its object and everything below it, before any of that is injected.
class Installer : public Component {
public:
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace Kestrane
