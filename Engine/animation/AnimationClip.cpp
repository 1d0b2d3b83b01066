/*
 * Parses animated properties and their keys from text and JSON, and computes what a track or a
 * clip's root travel gives at a point in time. Parsing rejects malformed input with `JsonError`
 * and lets through only non-empty, ordered key lists, which `Sample` relies on without checking
 * again. Holding values as four numbers lets one interpolation serve them all.
 */
#include "Engine/animation/AnimationClip.h"

#include "Engine/core/Fields.h"

namespace Kestrane {
namespace {

/// Takes a trailing ".x" or ".a" off the text.
int TakeAxis(std::string_view& text) {
    // At least one character must remain before the dot. In "Image.color.a" the 'a' is found at 7,
    // which the modulo below turns into channel 3.
    if (text.size() < 3 || text[text.size() - 2] != '.') return -1;
    const size_t index = std::string_view("xyzwrgba").find(text.back());
    if (index == std::string_view::npos) return -1;
    text.remove_suffix(2);
    return int(index % 4);
}

Vec4 ParseValue(const Json& json) {
    // A flag or single number fills all four slots, so it reads the same from whichever is used;
    // the list [3, 4] becomes (3, 4, 0, 1).
    if (json.IsBool()) return Vec4(json.AsBool() ? 1 : 0);
    if (json.IsNumber()) return Vec4(json.AsFloat());
    if (json.IsString()) return FromJson<Color>(json, JsonForm::Authored).ToVec4();

    const Json::Array& numbers = json.Items();
    if (numbers.size() < 2 || numbers.size() > 4) throw JsonError("a value has two to four numbers");
    Vec4 value{0, 0, 0, 1};
    for (size_t i = 0; i < numbers.size(); ++i) value[int(i)] = numbers[i].AsFloat();
    return value;
}

AnimationTrack::Key ParseKey(const Json& json) {
    const Json::Array& parts = json.Items();
    if (parts.size() < 2 || parts.size() > 3) throw JsonError("a key is [time, value] or [time, value, ease]");
    AnimationTrack::Key key{parts[0].AsFloat(), ParseValue(parts[1]), Ease::InOutSine, parts[1].IsBool()};
    if (parts.size() == 2) return key;
    key.jump = parts[2] == Json("Step");
    if (!key.jump) key.ease = FromJson<Ease>(parts[2], JsonForm::Authored);
    return key;
}

}  // namespace

AnimatedProperty AnimatedProperty::Parse(std::string_view text) {
    AnimatedProperty property;
    // Splits at the last colon, so an object's name may contain colons itself.
    if (const size_t colon = text.rfind(':'); colon != std::string_view::npos) {
        property.object = text.substr(0, colon);
        text.remove_prefix(colon + 1);
    }
    property.axis = TakeAxis(text);

    static const OrderedMap<std::string_view, Kind> kinds{
        {"position", Kind::Position}, {"rotation", Kind::Euler}, {"scale", Kind::Scale}, {"active", Kind::Active}};
    property.kind = kinds.GetOr(text, Kind::Field);
    if (property.kind != Kind::Field) return property;

    const size_t dot = text.find('.');
    if (dot == std::string_view::npos) throw JsonError("expected position, rotation, scale, active or Component.field");
    property.component = text.substr(0, dot);
    property.field = text.substr(dot + 1);
    return property;
}

std::vector<AnimationTrack::Key> AnimationTrack::ParseKeys(const Json& json) {
    // The first element decides: [1, 2, 3] is one value held from time 0, [[0, 1], [2, 5]] is two
    // keys.
    if (!json.IsArray() || json.Items().empty() || !json.Items().front().IsArray()) return {{0, ParseValue(json)}};
    std::vector<Key> keys;
    for (const Json& key : json.Items()) keys.push_back(ParseKey(key));
    if (!std::ranges::is_sorted(keys, {}, &Key::time)) throw JsonError("keys must be in order of time");
    return keys;
}

Vec4 AnimationTrack::Sample(float time) const {
    // Finds the first key strictly after `time`, so the span divided by below is above zero even
    // where keys share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    const Key& from = next[-1];
    if (next == keys.end() || next->jump) return from.value;

    // A quaternion and its negative are the same rotation; flipping one makes the blend take the
    // shorter way.
    const Vec4 to = isOrientation && glm::dot(from.value, next->value) < 0 ? -next->value : next->value;
    return LerpUnclamped(from.value, to, Evaluate(next->ease, (time - from.time) / (next->time - from.time)));
}

Vec3 AnimationClip::TravelAt(float progress) const {
    if (travel.keys.empty()) return Vec3(0);
    const Vec4 start = travel.keys.front().value;
    // Whole loops add the full distance. For z running evenly from 1 to 3, progress 2.5 gives 2 *
    // 2 + (2 - 1) = 5.
    return Vec3((travel.keys.back().value - start) * std::floor(progress) + travel.Sample(Fraction(progress) * length) - start);
}

}  // namespace Kestrane
