/*
 * Checks that an event can be raised, changed or destroyed from inside its own handlers, with a
 * trace string recording who ran and in what order.
 */
#include "Engine/core/Event.h"

#include <gtest/gtest.h>

namespace Kestrane {
namespace {

TEST(Event, IsReentrantAndRunsInSubscriptionOrder) {
    Tracked owner;
    Event<int> event;
    std::string trace;
    event.Subscribe(owner, [&](int n) {
        trace += "a" + std::to_string(n);
        // The inner raise runs to its end, a2 and b2, before the outer one goes on to b1.
        if (n == 1) event(2);
    });
    event.Subscribe(owner, [&](int n) { trace += "b" + std::to_string(n); });
    event(1);
    EXPECT_EQ(trace, "a1a2b2b1");
}

TEST(Event, SurvivesChangesWhileItIsRaised) {
    Tracked first, removed;
    auto destroyed = std::make_unique<Tracked>();
    Event<> event;
    std::string trace;
    // On the first raise only the last handler writes: the others are unsubscribed or their owner
    // is gone, the new one waits for the next raise, and the exception does not stop the rest.
    event.Subscribe(first, [&] {
        event.Unsubscribe(first);
        event.Unsubscribe(removed);
        destroyed.reset();
        event.Subscribe(first, [&] { trace += "late "; });
        throw std::runtime_error("expected by this test");
    });
    event.Subscribe(removed, [&] { trace += "removed "; });
    event.Subscribe(*destroyed, [&] { trace += "destroyed "; });
    event.Subscribe(Owner::App(), [&] { trace += "last "; });
    event();
    event();
    EXPECT_EQ(trace, "last last late ");
}

TEST(Event, MayBeDestroyedByItsOwnHandler) {
    Tracked owner;
    auto event = std::make_unique<Event<>>();
    event->Subscribe(owner, [&] { event.reset(); });
    // Must not run, since the event is gone by its turn.
    event->Subscribe(owner, [] { FAIL(); });
    (*event)();
}

}  // namespace
}  // namespace Kestrane
