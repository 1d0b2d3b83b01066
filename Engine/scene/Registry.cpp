/*
 * Keeps the tables that turn names in files into factories and importers, and subscribes start-up
 * hooks and phase systems on behalf of the application. Registering a key again replaces the
 * earlier entry, and an unknown name gives null instead of an error.
 */
#include "Engine/scene/Registry.h"

namespace Kestrane {
namespace {

// Drops the namespace: "A::B" becomes "B". Classes of the same name in different namespaces
// therefore share one key.
std::string ClassName(const std::type_info& type) {
    const std::string name = TypeName(type);
    return name.substr(name.rfind(':') + 1);
}

}  // namespace

void Registry::AddComponent(const std::type_info& type, ComponentFactory factory) { _components[ClassName(type)] = factory; }

void Registry::AddDataAsset(const std::type_info& type, AssetCache::DataFactory factory) { _dataAssets[ClassName(type)] = factory; }

Registry& Registry::Import(std::string extension, Importer importer) {
    _importers[std::move(extension)] = std::move(importer);
    return *this;
}

Registry& Registry::On(Phase phase, std::function<void()> system) {
    OnPhase(phase).Subscribe(Owner::App(), std::move(system));
    return *this;
}

Registry& Registry::BeforeFirstScene(std::function<void()> hook) {
    _beforeFirstScene.Subscribe(Owner::App(), std::move(hook));
    return *this;
}

Registry::ComponentFactory Registry::FindComponent(std::string_view name) const {
    const auto found = _components.find(name);
    return found == _components.end() ? nullptr : found->second;
}

AssetCache::DataFactory Registry::FindDataAsset(std::string_view name) const {
    const auto found = _dataAssets.find(name);
    return found == _dataAssets.end() ? nullptr : found->second;
}

const Registry::Importer* Registry::FindImporter(std::string_view path) const {
    // Tested in the map's sorted order, so if a path ends with two registered extensions, the one
    // that sorts first wins.
    for (const auto& [extension, importer] : _importers) {
        if (path.ends_with(extension)) return &importer;
    }
    return nullptr;
}

}  // namespace Kestrane
