#pragma once

#include "Engine/scene/Component.h"

namespace Kestrane {

/// Takes objects and components through their life cycle. Internal to Engine/scene.
class LifeCycle {
public:
    /// The object above all scenes.
    static SceneObject& World();

    /// Puts a finished tree into the world: installs its bindings, injects it and activates it.
    static SceneObject& Introduce(std::unique_ptr<SceneObject> tree, SceneObject& parent);
    static void Introduce(Component& component);

    /// Brings a tree in line with its own and its ancestors' active flags.
    static void RefreshActivity(SceneObject& object);
    /// Enables or disables a created component to match its flags.
    static void Refresh(Component& component);

    static void RunFirstFrames();
    static void RunFixedUpdates();
    static void RunUpdates();
    static void RunLateUpdates();

    static void DestroyLater(SceneObject& object);
    static void DestroyLater(Component& component);
    static void DestroyPending();

private:
    struct State;
    struct UpdateList;

    static void Inject(Component& component);
    static void InstallBindings(SceneObject& object);
    static void SpreadActivity(SceneObject& object, bool active, std::vector<Component*>& affected);
    static void Activate(std::vector<Component*>& components);
    static void Create(Component& component);
    static void Enlist(Component& component);
    static void Run(UpdateList& list, void (Component::*update)());
    static void End(const std::vector<Component*>& components);
    static void DestroyNow(SceneObject& object);
};

}  // namespace Kestrane
