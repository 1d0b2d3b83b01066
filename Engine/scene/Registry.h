#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Engine/scene/Assets.h"
#include "Engine/scene/Component.h"
#include "Engine/scene/Frame.h"

namespace Kestrane {

/// What the running application can make by name, and what it runs at start-up. Each engine module and each feature adds its own
/// in one function:
///
///     void RegisterArmour(Registry& registry) { registry.Components<Armour, Bolt>().DataAssets<ArmourConfig>(); }
class Registry {
public:
    using ComponentFactory = std::unique_ptr<Component> (*)();
    /// Describes a file that is not JSON (a model) as a template's object, given its path with the extension.
    using Importer = std::function<Json(const std::string& path)>;

    /// Templates know each by its class name.
    template <class... T>
    Registry& Components() {
        (AddComponent(
             typeid(T), +[]() -> std::unique_ptr<Component> { return std::make_unique<T>(); }),
         ...);
        return *this;
    }
    /// Needed for the subclasses that a file picks with its "type" member.
    template <class... T>
    Registry& DataAssets() {
        (AddDataAsset(typeid(T), &Detail::MakeData<T>), ...);
        return *this;
    }
    Registry& Import(std::string extension, Importer importer);
    Registry& On(Phase phase, std::function<void()> system);
    Registry& BeforeFirstScene(std::function<void()> hook);

    ComponentFactory FindComponent(std::string_view name) const;
    AssetCache::DataFactory FindDataAsset(std::string_view name) const;
    const Importer* FindImporter(std::string_view path) const;

private:
    friend class Application;

    void AddComponent(const std::type_info& type, ComponentFactory factory);
    void AddDataAsset(const std::type_info& type, AssetCache::DataFactory factory);

    std::map<std::string, ComponentFactory, std::less<>> _components;
    std::map<std::string, AssetCache::DataFactory, std::less<>> _dataAssets;
    std::map<std::string, Importer> _importers;
    Event<> _beforeFirstScene;
};

}  // namespace Kestrane
