/*
 * Builds curves from keys and evaluates them as cubic segments. Every way of making one ends in
 * the same sorted list of keys with slopes: `Linear` derives the slopes from neighbouring keys,
 * `Smooth` starts from those and blends them, and an ease is sampled into straight pieces.
 * Evaluation therefore needs to know only one kind of segment.
 */
#include "Engine/core/Curve.h"

#include "Engine/core/Ease.h"

namespace Kestrane {
namespace {

// Two keys at the same time get slope 0 instead of a division by zero.
float SlopeBetween(const Curve::Key& a, const Curve::Key& b) { return b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0; }

std::vector<Curve::Key> ReadKeys(const Json& json) {
    std::vector<Curve::Key> keys;
    for (const Json& key : json.Items()) {
        const Json::Array& numbers = key.Items();
        if (numbers.size() < 2 || numbers.size() > 4) throw JsonError("a key is [time, value] with up to two slopes");
        const bool sloped = numbers.size() > 2;
        // With three numbers, `back()` is the third again, so one slope serves both sides.
        keys.push_back(
            {numbers[0].AsFloat(), numbers[1].AsFloat(), sloped ? numbers[2].AsFloat() : 0, sloped ? numbers.back().AsFloat() : 0});
    }
    return keys;
}

Curve Sampled(Ease ease) {
    // Makes 49 keys from 0 to 1; key 12 lies at 0.25.
    constexpr int Segments = 48;
    std::vector<Curve::Key> keys;
    for (int i = 0; i <= Segments; ++i) keys.push_back({float(i) / Segments, Evaluate(ease, float(i) / Segments)});
    return Curve::Linear(std::move(keys));
}

}  // namespace

// Stable, so keys at the same time stay in the given order and form a step: the first ends the
// segment before, the last begins the one after.
Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) { std::ranges::stable_sort(_keys, {}, &Key::time); }

Curve Curve::Linear(std::vector<Key> keys) {
    Curve curve(std::move(keys));
    for (size_t i = 1; i < curve._keys.size(); ++i) {
        curve._keys[i - 1].slopeOut = curve._keys[i].slopeIn = SlopeBetween(curve._keys[i - 1], curve._keys[i]);
    }
    return curve;
}

Curve Curve::Smooth(std::vector<Key> keys) {
    Curve curve = Linear(std::move(keys));
    for (size_t i = 1; i + 1 < curve._keys.size(); ++i) {
        Key& key = curve._keys[i];
        // Positive only when both sides rise or both fall: slopes 1 and 3 give 2 * 3 / 4 = 1.5. At
        // a peak, a dip or beside a flat segment the slope becomes 0. The end keys keep their
        // linear slopes.
        const float product = key.slopeIn * key.slopeOut;
        key.slopeIn = key.slopeOut = product > 0 ? 2 * product / (key.slopeIn + key.slopeOut) : 0;  // The harmonic mean never overshoots.
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    // Finds the first key strictly later than `time`, so `span` below is above zero even where
    // keys coincide.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return _keys.front().value;
    if (next == _keys.end()) return _keys.back().value;

    const Key &from = next[-1], &to = *next;
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    // Zero at both keys, so it changes the slopes and not the values there. From (0, 0) to (2, 2)
    // with slopes 1, time 0.5 gives t = 0.25: the smooth step yields 0.3125 and the bend adds
    // 0.1875, which is 0.5, on the straight line.
    const float bend = t * (1 - t) * ((1 - t) * from.slopeOut - t * to.slopeIn) * span;
    return LerpUnclamped(from.value, to.value, SmoothStep(t)) + bend;
}

void Codec<Curve>::Read(Curve& curve, const Json& json, JsonReader& reader) {
    if (json.IsNumber()) {
        curve = Curve::Constant(json.AsFloat());
    } else if (json.IsString()) {
        curve = Sampled(FromJson<Ease>(json, reader.form));
    } else if (const Json* linear = json.Find("linear")) {
        curve = Curve::Linear(ReadKeys(*linear));
    } else if (const Json* smooth = json.Find("smooth")) {
        curve = Curve::Smooth(ReadKeys(*smooth));
    } else {
        curve = Curve(ReadKeys(json));
    }
}

Json Codec<Curve>::Write(const Curve& curve, JsonForm) {
    Json keys = Json::Array{};
    // All four numbers are written in every form, so linear, smooth and eased curves come back as
    // plain keys with the same slopes.
    for (const Curve::Key& key : curve.Keys()) keys.Push(Json::Array{key.time, key.value, key.slopeIn, key.slopeOut});
    return keys;
}

}  // namespace Kestrane
