/*
 * Scenes are trees directly under one world object, so finding, unloading or choosing the active
 * one is a walk over its children. Load builds a tree and introduces it in the same call. An
 * asynchronous load waits in app-owned state instead, where the Begin phase steps it until it is
 * done.
 */
#include "Engine/scene/Scenes.h"

#include "Engine/scene/Frame.h"
#include "Engine/scene/LifeCycle.h"
#include "Engine/scene/Template.h"

namespace Kestrane {
namespace {

struct SceneState : Tracked {
    Ref<SceneObject> persistent;
    std::vector<std::shared_ptr<SceneLoad>> loads;

    SceneState() { OnPhase(Phase::Begin).Subscribe(this, &SceneState::AdvanceLoads); }

    void AdvanceLoads() {
        // Loops over a copy, since activating a scene can run code that requests another load and
        // so changes the list.
        for (const auto& load : std::vector(loads)) load->Advance();
        std::erase_if(loads, [](const auto& load) { return load->IsDone(); });
    }
};

std::unique_ptr<SceneObject> BuildScene(const std::string& name) {
    auto tree = Template::Load("Scenes/" + name)->Build();
    tree->SetName(name);
    return tree;
}

}  // namespace

void SceneLoad::Advance() {
    if (!std::exchange(_read, true)) {
        // If the build fails, _tree stays null, and a later call marks the load done without
        // introducing anything.
        Guarded([&] { _tree = BuildScene(_name); });
    } else if (_allowActivation) {
        if (_tree) LifeCycle::Introduce(std::move(_tree), Scenes::World());
        _done = true;
    }
}

SceneObject& Scenes::Load(const std::string& name) { return LifeCycle::Introduce(BuildScene(name), World()); }

std::shared_ptr<SceneLoad> Scenes::LoadAsync(const std::string& name, bool allowActivation) {
    return AppOwned<SceneState>().loads.emplace_back(std::make_shared<SceneLoad>(name, allowActivation));
}

void Scenes::Unload(std::string_view name) {
    if (SceneObject* scene = Find(name)) scene->Destroy();
}

SceneObject* Scenes::Find(std::string_view name) {
    for (SceneObject* scene : World().Children()) {
        if (scene->Name() == name && !scene->IsDestroyPending()) return scene;
    }
    return nullptr;
}

SceneObject& Scenes::Active() {
    for (SceneObject* scene : World().Children()) {
        if (AppOwned<SceneState>().persistent != scene && !scene->IsDestroyPending()) return *scene;
    }
    return Persistent();
}

SceneObject& Scenes::Persistent() {
    Ref<SceneObject>& persistent = AppOwned<SceneState>().persistent;
    // The parent is given because an object created without one goes to the active scene, and
    // Active() falls back to this function.
    if (!persistent) persistent = &SceneObject::Create("Persistent", &World());
    return *persistent;
}

SceneObject& Scenes::World() { return LifeCycle::World(); }

}  // namespace Kestrane
