#pragma once

#include <map>

#include "Engine/scene/ObjectPool.h"
#include "Engine/scene/Template.h"

namespace Kestrane {

KESTRANE_ENUM(PoolType, Stack, LinkedList);

/// How one template is pooled.
struct PoolConfig : DataAsset {
    Prefab<> source;
    int pooledAmount = 10;  ///< The most idle instances kept; none is made ahead of use.
    PoolType poolType = PoolType::Stack;

    void Describe(Fields& fields) override { fields("Template", source)("PooledAmount", pooledAmount)("PoolType", poolType); }
};

/// For a pooled component that wants to hear of its comings and goings.
class IPoolableItem {
public:
    virtual void CreateByPool() {}
    virtual void GetByPool() {}
    virtual void ReleaseByPool() {}
    virtual void DestroyByPool() {}  ///< The pool was full and has forgotten the item, whose object it then destroys.

protected:
    ~IPoolableItem() = default;
};

/// The pool of one template.
class PoolHolder {
public:
    /// `pooled` picks the component of an instance that the pool hands out.
    PoolHolder(const PoolConfig& config, Ref<SceneObject> parent, std::function<Component*(SceneObject&)> pooled);

    Component& GetItem() { return *_pool.Get(); }
    void Release(Component& item) { _pool.Release(&item); }

private:
    ObjectPool<Ref<Component>> _pool;
};

/// Reusable instances by template. Neither spawning nor despawning changes an instance's parent or active state.
class PoolSystem : public Tracked {
public:
    explicit PoolSystem(Ref<SceneObject> defaultParent) : _defaultParent(std::move(defaultParent)) {}

    /// Does nothing when the template has a pool already.
    template <class T>
    void InitPool(const PoolConfig& config) {
        _poolByTemplate.try_emplace(config.source.Source().Shared(), config, _defaultParent, &SceneObject::GetComponent<T>);
    }

    /// Both throw, after logging, for a template without a pool or an item that is not out of this system.
    template <class T>
    T& Spawn(const Prefab<T>& source) {
        return dynamic_cast<T&>(SpawnFrom(source.Source()));
    }
    void Despawn(Component& item);

private:
    Component& SpawnFrom(const Asset<Template>& source);

    Ref<SceneObject> _defaultParent;
    std::map<std::shared_ptr<Template>, PoolHolder> _poolByTemplate;
    std::vector<std::pair<Ref<Component>, PoolHolder*>> _spawnedByPooledItem;
};

/// Gives its branch of the scene a `PoolSystem` of its own.
class PoolInstaller : public Installer {
public:
    void Describe(Fields& fields) override { fields("defaultPoolHolder", _defaultPoolHolder); }
    void InstallBindings(Container& container) override;

private:
    Ref<SceneObject> _defaultPoolHolder;
};

}  // namespace Kestrane
