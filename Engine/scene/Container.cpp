/*
 * Finds a service by type, first among this container's own exposures and then up through its
 * parents, and makes it on first request. The instance is stored before its finish step runs, so
 * services may find each other while being injected; constructors that need each other throw.
 */
#include "Engine/scene/Container.h"

#include "Engine/core/Log.h"

namespace Kestrane {

Container::~Container() {
    // A service's destructor may still use the services it was made from, which were made before it.
    for (Service* service : _made | std::views::reverse) {
        // With the factory gone, a destructor that asks for a service already ended finds nothing
        // instead of making it anew.
        service->make = nullptr;
        const std::shared_ptr<void> ending = std::move(service->instance);
        _lifetimes.pop_back();
    }
}

Container::Service& Container::AddService() {
    Service& service = *_services.emplace_back(std::make_unique<Service>());
    service.lifetime = this;
    return service;
}

void Container::Expose(const std::type_info& type, Service& service, void* (*cast)(void*)) { _exposures[type] = {&service, cast}; }

void Container::Make(Service& service) {
    if (service.instance || !service.make) return;
    // The flag stays set, so a factory that has thrown is not run again; the next request throws
    // here.
    if (std::exchange(service.making, true))
        throw std::logic_error("a service could not be made, or services' constructors need each other");
    service.instance = service.make();
    service.lifetime = _lifetimes.emplace_back();
    _made.push_back(&service);
    if (service.finish) service.finish(service.instance.get());
}

void Container::MakeEagerServices() {
    for (Service* service : std::exchange(_eager, {})) Guarded([&] { Make(*service); });
}

Container::Found Container::Resolve(const std::type_info& type) {
    const auto found = _exposures.find(type);
    // A type exposed here hides the parent's, even when its service has no instance.
    if (found == _exposures.end()) return _parent ? _parent->Resolve(type) : Found{};
    const auto [service, cast] = found->second;
    Make(*service);
    return service->instance ? Found{cast(service->instance.get()), service->lifetime} : Found{};
}

void Container::ReportMissing(const std::type_info& type) const {
    Log::Error(fmt::format("[Container] {} needs a {}, and there is none.", _client ? TypeName(*_client) : "An installer", TypeName(type)));
}

}  // namespace Kestrane
