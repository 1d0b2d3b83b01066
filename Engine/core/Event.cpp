/*
 * Keeps an event's handlers in a shared list and calls them in the order they were added. Ending a
 * subscription only empties its owner; Sweep erases such entries later, and only while no raise is
 * running, so a handler can end itself or others without being destroyed in mid-call. Raise does
 * not sweep, so leftovers stay until the next Add, Unsubscribe or Clear.
 */
#include "Engine/core/Event.h"

#include <algorithm>

#include "Engine/core/Log.h"

namespace Kestrane {

namespace {
int liveEntries = 0;
}

struct EventBase::Subscribers {
    struct Entry {
        Entry(Owner owner, Subscription id, Handler handler) : owner(std::move(owner)), id(id), handler(std::move(handler)) {
            ++liveEntries;
        }
        Entry(const Entry&) = delete;
        ~Entry() { --liveEntries; }

        Owner owner;
        Subscription id;
        Handler handler;
    };

    std::vector<std::unique_ptr<Entry>> entries;  ///< By pointer: a running handler stays put when the list grows.
    // Incremented before use, so the first id is 1 and `Subscription::None` is not handed out for
    // it.
    unsigned lastId = 0;
    // A depth, not a flag: when a nested raise ends, the outer one is still walking the list and
    // must still hold off Sweep.
    int raising = 0;

    template <class Predicate>
    void EndIf(Predicate matches) {
        for (auto& entry : entries) {
            if (matches(*entry)) entry->owner = {};
        }
        Sweep();
    }

    void Sweep() {
        if (raising == 0) std::erase_if(entries, [](const auto& entry) { return !entry->owner.IsAlive(); });
    }
};

Subscription EventBase::Add(Owner owner, Handler handler) {
    if (!_subscribers) _subscribers = std::make_shared<Subscribers>();
    _subscribers->Sweep();
    const Subscription id{++_subscribers->lastId};
    _subscribers->entries.push_back(std::make_unique<Subscribers::Entry>(std::move(owner), id, std::move(handler)));
    return id;
}

void EventBase::Unsubscribe(const Owner& owner) {
    if (_subscribers) _subscribers->EndIf([&](const auto& entry) { return entry.owner == owner; });
}

void EventBase::Unsubscribe(Subscription subscription) {
    if (_subscribers) _subscribers->EndIf([&](const auto& entry) { return entry.id == subscription; });
}

void EventBase::Clear() {
    if (_subscribers) _subscribers->EndIf([](const auto&) { return true; });
}

int EventBase::CountAll() { return liveEntries; }

void EventBase::Raise(void* arguments) const {
    if (!_subscribers) return;
    const auto subscribers = _subscribers;  // A handler may destroy the event.
    ++subscribers->raising;
    // The count is fixed up front, so handlers added meanwhile wait for the next raise. Indexing
    // stays valid when such an addition reallocates the vector.
    for (size_t i = 0, count = subscribers->entries.size(); i < count; ++i) {
        auto& entry = *subscribers->entries[i];
        // Checked just before each call, since an earlier handler may have ended this entry or, by
        // destroying the event, all of them.
        if (entry.owner.IsAlive()) Guarded([&] { entry.handler(arguments); });
    }
    --subscribers->raising;
}

}  // namespace Kestrane
