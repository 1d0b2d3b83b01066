#pragma once

#include <unordered_map>

#include "Engine/core/AppOwned.h"

namespace Kestrane {

class Collider;

/// Finds what stands behind a collider without a component search. An item unregisters before it goes.
class CollisionProvider {
public:
    template <class T>
    static void Register(const Collider* collider, T& item) {
        Items<T>()[collider] = &item;
    }
    template <class T>
    static void UnRegister(const Collider* collider) {
        Items<T>().erase(collider);
    }
    /// Null when no T is registered for it.
    template <class T>
    static T* TryGetCollidableItem(const Collider* collider) {
        const auto found = Items<T>().find(collider);
        return found == Items<T>().end() ? nullptr : found->second;
    }

private:
    template <class T>
    static auto& Items() {
        return AppOwned<std::unordered_map<const Collider*, T*>>();
    }
};

}  // namespace Kestrane
