#pragma once

#include <memory>

namespace Kestrane {

namespace Detail {
template <class T>
inline T* appOwnedSlot = nullptr;

void AtAppShutdown(void (*release)());
}  // namespace Detail

/// The running application's one T, made on first use. This is where a static facade keeps its state, so that a process
/// can stop the game and start it afresh. States end in the reverse order of their making, after every scene.
template <class T>
T& AppOwned() {
    if (!Detail::appOwnedSlot<T>) [[unlikely]] {
        Detail::appOwnedSlot<T> = new T();
        Detail::AtAppShutdown([] {
            delete Detail::appOwnedSlot<T>;
            Detail::appOwnedSlot<T> = nullptr;
        });
    }
    return *Detail::appOwnedSlot<T>;
}

/// The same without making one: null when there is none (any more). For destructors that may run during shutdown.
template <class T>
T* FindAppOwned() {
    return Detail::appOwnedSlot<T>;
}

/// Ends all application-owned state when it goes. `Application` has one; a test without an application makes its own.
class AppScope {
public:
    AppScope() = default;
    AppScope(const AppScope&) = delete;
    ~AppScope();
};

}  // namespace Kestrane
