/*
 * Lends out pooled components by template and takes them back. Spawning finds the template's
 * holder, gets an item from it and records which holder lent it; despawning uses that record to
 * find the way back, so callers need not name the template again. Pool events reach the items
 * through hooks that call `IPoolableItem`.
 */
#include "Scripts/foundation/pools/PoolSystem.h"

#include "Engine/core/Format.h"

namespace Kestrane {
namespace {

using Pool = ObjectPool<Ref<Component>>;

// Wraps one notification as a pool hook; components that do not implement the interface, and empty
// references, are passed over.
Pool::Hook Tell(void (IPoolableItem::*call)()) {
    return [call](Ref<Component>& item) {
        if (auto* poolable = dynamic_cast<IPoolableItem*>(item.Get())) (poolable->*call)();
    };
}

Pool::Hooks HooksFor(const PoolConfig& config, Ref<SceneObject> parent, std::function<Component*(SceneObject&)> pooled) {
    const auto create = [source = config.source, parent, pooled] {
        Ref<Component> item = pooled(source.Instantiate(parent.Get()));
        Tell (&IPoolableItem::CreateByPool)(item);
        return item;
    };
    // An item that a full pool forgets is no one's any more, so it leaves the scene too.
    const auto forget = [told = Tell(&IPoolableItem::DestroyByPool)](Ref<Component>& item) {
        // The item hears of it while its object still exists.
        told(item);
        if (item) item->Object().Destroy();
    };
    return {create, Tell(&IPoolableItem::GetByPool), Tell(&IPoolableItem::ReleaseByPool), forget};
}

Pool::Reuse ReuseOf(PoolType type) {
    // Without this check an undefined value would quietly be treated as `LinkedList`.
    if (!IsDefined(type)) throw std::out_of_range(Format("PoolType {0} is out of range", type));
    return type == PoolType::Stack ? Pool::Reuse::FavouriteFirst : Pool::Reuse::LatestFirst;
}

[[noreturn]] void FailWithoutPool(const std::string& name) {
    const std::string message = name + " has no initialized pool";
    Log::Error(message);
    throw std::logic_error(message);
}

}  // namespace

PoolHolder::PoolHolder(const PoolConfig& config, Ref<SceneObject> parent, std::function<Component*(SceneObject&)> pooled)
    : _pool(HooksFor(config, std::move(parent), std::move(pooled)), config.pooledAmount, ReuseOf(config.poolType)) {}

Component& PoolSystem::SpawnFrom(const Asset<Template>& source) {
    const auto holder = _poolByTemplate.find(source.Shared());
    if (holder == _poolByTemplate.end()) FailWithoutPool(source->Prototype().Name());
    Component& item = holder->second.GetItem();
    // Items destroyed while out never reach `Despawn`, so their emptied entries are cleared here
    // to keep the list from growing.
    std::erase_if(_spawnedByPooledItem, [](const auto& spawned) { return !spawned.first; });
    // The pointer to the holder stays valid because a map does not move its elements when others
    // are added.
    _spawnedByPooledItem.emplace_back(&item, &holder->second);
    return item;
}

void PoolSystem::Despawn(Component& item) {
    const auto spawned = std::ranges::find_if(_spawnedByPooledItem, [&](const auto& entry) { return entry.first == &item; });
    if (spawned == _spawnedByPooledItem.end()) FailWithoutPool(item.Name());
    PoolHolder& holder = *spawned->second;
    // The entry goes before the release, so despawning the same item twice in a row throws instead
    // of releasing it twice.
    _spawnedByPooledItem.erase(spawned);
    holder.Release(item);
}

void PoolInstaller::InstallBindings(Container& container) {
    container.BindFactory<PoolSystem>([holder = _defaultPoolHolder] { return std::make_shared<PoolSystem>(holder); });
}

}  // namespace Kestrane
