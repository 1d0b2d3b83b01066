/*
 * Sorts colour keys by time, blends between the two around a given time, and converts gradients to
 * and from JSON.
 */
#include "Engine/core/Gradient.h"

namespace Kestrane {

// The sort is stable, so keys sharing a time keep their given order and form a hard step.
Gradient::Gradient(std::vector<Key> keys) : _keys(std::move(keys)) { std::ranges::stable_sort(_keys, {}, &Key::time); }

Color Gradient::Evaluate(float time) const {
    if (_keys.empty()) return Color::White;
    // Finds the first key strictly later than `time`, so the two blended keys never share a time.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return _keys.front().color;
    if (next == _keys.end()) return _keys.back().color;
    return Lerp(next[-1].color, next->color, InverseLerp(next[-1].time, next->time, time));
}

void Codec<Gradient>::Read(Gradient& gradient, const Json& json, JsonReader& reader) {
    // A list that starts with a number is a single colour's components, not a list of keys.
    if (!json.IsArray() || (!json.Items().empty() && json.Items().front().IsNumber())) {
        gradient = {{0, FromJson<Color>(json, reader.form)}};
        return;
    }
    std::vector<Gradient::Key> keys;
    for (const Json& item : json.Items()) {
        const bool timed = item.IsArray() && item.Items().size() == 2;
        // `keys.size()` is the current item's index: three colours land at 0, 0.5 and 1.
        const float time = timed ? item.Items()[0].AsFloat() : InverseLerp(0, float(json.Items().size() - 1), float(keys.size()));
        keys.push_back({time, FromJson<Color>(timed ? item.Items()[1] : item, reader.form)});
    }
    gradient = Gradient(std::move(keys));
}

Json Codec<Gradient>::Write(const Gradient& gradient, JsonForm form) {
    Json keys = Json::Array{};
    for (const Gradient::Key& key : gradient.Keys()) keys.Push(Json::Array{key.time, ToJson(key.color, form)});
    return keys;
}

}  // namespace Kestrane
