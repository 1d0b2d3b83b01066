#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Scenes.h"

namespace Kestrane {

/// Base of the few scene components that are reached through a static accessor. The first one created is the instance.
template <class T>
class MonoSingleton : public Component {
public:
    /// Logs an error and is empty when no active T is in the scenes.
    static Ref<T> Instance() {
        Ref<T> instance = FindInstance();
        if (!instance) Log::Error(TypeName(typeid(T)) + " MonoSingleton is null");
        return instance;
    }

    /// The same for a caller that can do without: nothing is logged.
    static Ref<T> FindInstance() {
        if (!Cached()) Cached() = FindInScenes<T>();
        return Cached();
    }

protected:
    /// An override must call this.
    void OnCreate() override {
        if (!Cached()) Cached() = static_cast<T*>(this);
    }

private:
    struct Cache {
        Ref<T> instance;
    };

    static Ref<T>& Cached() { return AppOwned<Cache>().instance; }
};

}  // namespace Kestrane
