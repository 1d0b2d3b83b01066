#pragma once

#include <memory>
#include <string>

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

template <class T>
std::vector<T*> FindAllInScenes(Inactive inactive = Inactive::Skip) {
    return Scenes::World().GetComponentsInChildren<T>(inactive);
}

}  // namespace Kestrane
