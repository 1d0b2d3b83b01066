#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Engine/core/Ref.h"
#include "Engine/scene/Assets.h"
#include "Engine/scene/SceneObject.h"

namespace Kestrane {

/// Single instances by type. An installer binds them, and components and services ask for them:
///
///     container.BindFromScene<BoosterController>().As<IBoosters>();
///     container.BindNew<WinStreakCounter, GameManager>();  // WinStreakCounter(GameManager&)
///
///     void Inject(Container& services) override { services(_game)(_levels).Optional(_boosters); }
class Container : public Tracked {
    struct Service {
        std::function<std::shared_ptr<void>()> make;
        std::function<void(void*)> finish;  ///< Injects; runs once the instance can be found, so services may need each other.
        std::shared_ptr<void> instance;
        Owner lifetime;
        bool making = false;
    };

public:
    template <class T>
    class Binding {
    public:
        Binding(Container& container, Service& service) : _container(container), _service(service) {}

        /// Also answers for these base classes and interfaces.
        template <class... Interface>
        Binding& As() {
            (_container.Expose(
                 typeid(Interface*), _service, +[](void* p) -> void* { return static_cast<Interface*>(static_cast<T*>(p)); }),
             ...);
            return *this;
        }
        /// Makes the service as soon as all bindings are installed, not on first request.
        Binding& Eagerly() {
            _container._eager.push_back(&_service);
            return *this;
        }

    private:
        Container& _container;
        Service& _service;
    };

    explicit Container(Container* parent = nullptr, SceneObject* scope = nullptr) : _parent(parent), _scope(scope) {}
    Container(const Container&) = delete;
    ~Container() override;

    /// An instance that someone else owns.
    template <class T>
    Binding<T> Bind(T& instance) {
        Service& service = AddService();
        service.instance = std::shared_ptr<void>(std::shared_ptr<void>(), &instance);
        if constexpr (std::is_base_of_v<Tracked, T>) service.lifetime = instance;
        return Binding<T>(*this, service).template As<T>();
    }
    template <class T>
    Binding<T> BindAsset(const Asset<T>& asset) {
        return BindFactory<T>([asset] { return asset.Shared(); });
    }
    /// The first such component at or below the installer, active or not.
    template <class T>
    Binding<T> BindFromScene() {
        T* component = _scope ? _scope->GetComponentInChildren<T>(Inactive::Include) : nullptr;
        if (component) return Bind(*component);
        ReportMissing(typeid(T*));
        return Binding<T>(*this, AddService());
    }
    /// Made on first request as `T(Dependency&...)`, then given `Inject` when it has one. Ends with the container.
    template <class T, class... Dependency>
    Binding<T> BindNew() {
        return BindFactory<T>([this] { return std::make_shared<T>(Get<Dependency>()...); });
    }
    template <class T>
    Binding<T> BindFactory(std::function<std::shared_ptr<T>()> make) {
        Service& service = AddService();
        service.make = std::move(make);
        if constexpr (requires(T & made) { made.Inject(*this); })
            service.finish = [this](void* made) { InjectInto(*static_cast<T*>(made)); };
        return Binding<T>(*this, service).template As<T>();
    }

    /// Empty when nothing is bound.
    template <class T>
    Ref<T> Find() {
        Found found = Resolve(typeid(T*));
        return {static_cast<T*>(found.address), std::move(found.lifetime)};
    }
    /// Throws when nothing is bound.
    template <class T>
    T& Get() {
        return *Find<T>();
    }

    /// Fills a reference; that nothing is bound is logged as an error.
    template <class T>
    Container& operator()(Ref<T>& target) {
        if (!(target = Find<T>())) ReportMissing(typeid(T*));
        return *this;
    }
    /// The same for a port whose feature may be switched off.
    template <class T>
    Container& Optional(Ref<T>& target) {
        target = Find<T>();
        return *this;
    }

    template <class T>
    void InjectInto(T& client) {
        const std::type_info* outer = std::exchange(_client, &typeid(client));
        client.Inject(*this);
        _client = outer;
    }
    void MakeEagerServices();

private:
    struct Exposure {
        Service* service;
        void* (*cast)(void*);
    };
    struct Found {
        void* address = nullptr;
        Owner lifetime;
    };

    Service& AddService();
    void Expose(const std::type_info& type, Service& service, void* (*cast)(void*));
    void Make(Service& service);
    Found Resolve(const std::type_info& type);
    void ReportMissing(const std::type_info& type) const;

    Ref<Container> _parent;
    SceneObject* _scope;
    const std::type_info* _client = nullptr;
    std::vector<std::unique_ptr<Service>> _services;
    std::unordered_map<std::type_index, Exposure> _exposures;
    std::vector<Service*> _eager, _made;
    std::deque<Tracked> _lifetimes;  ///< One for each of `_made`, so that handles to a service end with it.
};

}  // namespace Kestrane
