#pragma once

#include <algorithm>
#include <vector>

#include "Engine/core/Fields.h"

namespace Kestrane {

/// The stored form of a map: the i-th key pairs with the i-th value.
template <class Key, class Value>
struct SerializableDictionary {
    std::vector<Key> keys;
    std::vector<Value> values;

    SerializableDictionary() = default;
    explicit SerializableDictionary(const OrderedMap<Key, Value>& map) {
        for (const auto& [key, value] : map) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    /// Goes as far as the shorter list; a repeated key keeps its first value.
    OrderedMap<Key, Value> ToDictionary() const {
        OrderedMap<Key, Value> map;
        for (size_t i = 0; i < std::min(keys.size(), values.size()); ++i) map.TryAdd(keys[i], values[i]);
        return map;
    }

    void Describe(Fields& fields) { fields("keys", keys)("values", values); }
};

}  // namespace Kestrane
