#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "Engine/core/Ref.h"

namespace Kestrane {

/// Names one subscription, for an owner that has several on the same event and wants to end just one.
enum class Subscription : unsigned { None };

/// The part of `Event` that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) {}  ///< A copy of a record does not inherit its listeners.
    EventBase(EventBase&&) noexcept = default;
    EventBase& operator=(const EventBase&) { return *this; }
    ~EventBase() { Clear(); }

    void Unsubscribe(const Owner& owner);  ///< Ends all of that owner's subscriptions.
    void Unsubscribe(Subscription subscription);
    void Clear();
    /// Subscriptions held by every event, those whose owner has gone and that wait to be swept included.
    static int CountAll();

protected:
    using Handler = std::function<void(void* arguments)>;

    Subscription Add(Owner owner, Handler handler);
    void Raise(void* arguments) const;

private:
    struct Subscribers;

    std::shared_ptr<Subscribers> _subscribers;
};

/// A multicast event: synchronous, in subscription order and re-entrant. A handler added while the event is being raised waits for
/// the next time; one removed is not called any more; one that throws is logged and the rest still run.
///
///     _game->OnStateChanged.Subscribe(this, &Hud::Follow);
///     _button->OnClick.Subscribe(this, [this] { Close(); });
template <class... Args>
class Event : public EventBase {
public:
    /// The handler takes all of the event's arguments or none.
    template <class Callback>
    requires(!std::is_member_function_pointer_v<Callback>) Subscription Subscribe(Owner owner, Callback callback) {
        return Add(std::move(owner), [callback = std::move(callback)]([[maybe_unused]] void* arguments) mutable {
            if constexpr (sizeof...(Args) > 0 && std::is_invocable_v<Callback&, Args&...>) {
                std::apply(callback, *static_cast<std::tuple<Args&...>*>(arguments));
            } else {
                callback();
            }
        });
    }

    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> Subscription Subscribe(T* owner, Method method) {
        if constexpr (std::is_invocable_v<Method, T*, Args&...>) {
            return Subscribe(owner, [owner, method](Args&... args) { (owner->*method)(args...); });
        } else {
            return Subscribe(owner, [owner, method] { (owner->*method)(); });
        }
    }

    void operator()(Args... args) const {
        std::tuple<Args&...> arguments{args...};
        Raise(&arguments);
    }
};

}  // namespace Kestrane
