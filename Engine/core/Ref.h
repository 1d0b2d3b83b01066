#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Kestrane {

class Tracked;

/// Whose a subscription, routine or tween is: they end with their owner. Converts from `this` of any `Tracked`.
class Owner {
public:
    Owner() = default;  ///< Already gone.
    Owner(const Tracked* tracked);
    Owner(const Tracked& tracked) : Owner(&tracked) {}
    Owner(const Owner& other) : _life(other._life) { Retain(); }
    Owner(Owner&& other) noexcept : _life(std::exchange(other._life, nullptr)) {}
    Owner& operator=(Owner other) noexcept {
        std::swap(_life, other._life);
        return *this;
    }
    ~Owner() {
        if (_life && --_life->holders == 0) Free(_life);
    }

    /// The running application, for static facades and for work that must outlive every view.
    static Owner App();

    bool IsAlive() const { return _life && _life->alive; }
    bool operator==(const Owner&) const = default;

private:
    friend class Tracked;

    struct Life {
        int holders = 1;
        bool alive = true;
    };

    void Retain() {
        if (_life) ++_life->holders;
    }
    static void Free(Life* life);

    Life* _life = nullptr;
};

/// Base of everything that can be held by a `Ref` or be an `Owner`: objects, components and services. A copy is a new identity.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { Expire(); }

protected:
    /// Makes every handle test false now, ahead of the destructor.
    void Expire() { _self._life->alive = false; }

private:
    friend class Owner;

    Owner _self;
};

inline Owner::Owner(const Tracked* tracked) : _life(tracked ? tracked->_self._life : nullptr) { Retain(); }

namespace Detail {
[[noreturn]] void ThrowEmptyRef(const std::type_info& type);
}

/// A weak handle: tests false once its target is destroyed, and throws when it is used then. T may be incomplete where the
/// handle is only declared, and may be an interface whose implementer is `Tracked`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _owner(AsTracked(target)) {}
    Ref(T* target, Owner lifetime) : _target(target), _owner(std::move(lifetime)) {}  ///< For a target that another's life bounds.
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other) : _target(other.Get()), _owner(other) {}

    T* Get() const { return _owner.IsAlive() ? _target : nullptr; }
    T& operator*() const {
        if (!Get()) [[unlikely]]
            Detail::ThrowEmptyRef(typeid(T*));
        return *_target;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return Get() != nullptr; }
    operator Owner() const { return _owner; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    static const Tracked* AsTracked(T* target) {
        if constexpr (std::is_base_of_v<Tracked, T>) {
            return target;
        } else {
            return target ? &dynamic_cast<const Tracked&>(*target) : nullptr;
        }
    }

    T* _target = nullptr;
    Owner _owner;
};

}  // namespace Kestrane
