#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace Kestrane {

/// A map that keeps insertion order, for anything that is iterated or stored. Look-ups are linear: it is for tens of entries.
/// As with a vector, adding or removing an entry invalidates pointers to the others.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : _entries(entries) {}

    Value* Find(const auto& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(const auto& key) const {
        for (const Entry& entry : _entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    bool Contains(const auto& key) const { return Find(key) != nullptr; }
    Value GetOr(const auto& key, Value fallback) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    /// Adds a default value at the end when the key is new; a known key keeps its position.
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : _entries.emplace_back(key, Value{}).second;
    }
    /// False, changing nothing, when the key is known.
    bool TryAdd(Key key, Value value) {
        if (Contains(key)) return false;
        _entries.emplace_back(std::move(key), std::move(value));
        return true;
    }
    bool Erase(const auto& key) {
        const auto entry = std::ranges::find_if(_entries, [&](const Entry& candidate) { return candidate.first == key; });
        if (entry == _entries.end()) return false;
        _entries.erase(entry);
        return true;
    }
    size_t EraseIf(auto predicate) { return std::erase_if(_entries, predicate); }

    void clear() { _entries.clear(); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> _entries;
};

}  // namespace Kestrane
