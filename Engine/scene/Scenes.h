#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Engine/scene/SceneObject.h"

namespace Kestrane {

/// A scene on its way in: it is read on the frame after the request, and activated on a later one.
class SceneLoad {
public:
    static constexpr float ReadyProgress = 0.9f;  ///< Where progress stays while activation is held back.

    SceneLoad(std::string name, bool allowActivation) : _name(std::move(name)), _allowActivation(allowActivation) {}

    float Progress() const { return _done ? 1 : _read ? ReadyProgress : 0; }
    bool IsDone() const { return _done; }  ///< Also after a failure, which is logged.
    void AllowActivation() { _allowActivation = true; }
    void Advance();

private:
    std::string _name;
    std::unique_ptr<SceneObject> _tree;
    bool _allowActivation, _read = false, _done = false;
};

/// A scene is the template Assets/Scenes/<name>.json, instantiated beside the others; its top object bears its name.
namespace Scenes {

SceneObject& Load(const std::string& name);  ///< At once. Throws `AssetError`.
std::shared_ptr<SceneLoad> LoadAsync(const std::string& name, bool allowActivation = true);
void Unload(std::string_view name);  ///< At the frame's end.
SceneObject* Find(std::string_view name);

/// Where objects without a parent go: the earliest scene still loaded, or `Persistent` when there is none.
SceneObject& Active();
/// Holds objects that outlive every scene.
SceneObject& Persistent();
/// The object above all of them.
SceneObject& World();

}  // namespace Scenes

template <class T>
T* FindInScenes(Inactive inactive = Inactive::Skip) {
    return Scenes::World().GetComponentInChildren<T>(inactive);
}

/// Keeps a list of the live instances of a component type, so that `FindCountedInScenes` can answer without searching the scenes
/// while there is only one: `class CameraBrain : public Component, public Counted<CameraBrain>`.
template <class T>
class Counted {
public:
    /// Every instance, in the order made, including those outside the scenes (such as a template's prototype).
    static const std::vector<const Counted*>& Instances() { return List(); }
    T& Self() const { return static_cast<T&>(const_cast<Counted&>(*this)); }

protected:
    Counted() { List().push_back(this); }
    ~Counted() { std::erase(List(), this); }
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;

private:
    static std::vector<const Counted*>& List() {
        static std::vector<const Counted*> instances;
        return instances;
    }
};

/// Whether `FindInScenes` with `Inactive::Skip` would look at this object: it is in a scene and it and everything above it are active.
inline bool IsSearchedInScenes(const SceneObject& object) {
    const SceneObject& world = Scenes::World();
    for (const SceneObject* at = &object; at != &world; at = at->Parent())
        if (!at || !at->IsActiveSelf()) return false;
    return true;
}

/// The same answer as `FindInScenes<T>()`, at once while only one `T` exists.
template <class T>
T* FindCountedInScenes() {
    const auto& instances = Counted<T>::Instances();
    if (instances.size() > 1) return FindInScenes<T>();
    if (instances.empty()) return nullptr;
    T& only = instances.front()->Self();
    return IsSearchedInScenes(only.Object()) ? &only : nullptr;
}

template <class T>
std::vector<T*> FindAllInScenes(Inactive inactive = Inactive::Skip) {
    return Scenes::World().GetComponentsInChildren<T>(inactive);
}

}  // namespace Kestrane
