/*
 * Ties one animated property to its place in a live hierarchy and carries its values as a `Vec4`,
 * whatever type the target has. Construction finds the object, and for a field the component too,
 * then reads the value at rest. Later writes switch on the kind and convert back to the target's
 * type. A failed lookup leaves the object null, which turns writes into no-ops.
 */
#include "Engine/animation/PropertyBinding.h"

namespace Kestrane {
namespace {

using Kind = AnimatedProperty::Kind;

/// Calls `visit` with the field as its own type; false when it is of no type that can be animated.
bool VisitAnimatable(const FieldRef& field, const auto& visit) {
    // The comma yields true once a value was visited, so the chain below stops at the first type
    // that matches.
    const auto tryType = [&](auto* value) { return value && (visit(*value), true); };
    return tryType(field.As<float>()) || tryType(field.As<Vec2>()) || tryType(field.As<Color>()) || tryType(field.As<Vec3>()) ||
           tryType(field.As<Vec4>()) || tryType(field.As<bool>()) || tryType(field.As<int>());
}

Vec4 Pack(float value) { return Vec4(value); }
// Takes bools as well, since they promote to int: true packs as 1.
Vec4 Pack(int value) { return Vec4(float(value)); }
Vec4 Pack(Vec2 value) { return {value, 0, 0}; }
Vec4 Pack(Vec3 value) { return {value, 0}; }
Vec4 Pack(Vec4 value) { return value; }
Vec4 Pack(Color value) { return value.ToVec4(); }

template <class T>
T Unpack(Vec4 value) {
    if constexpr (std::is_same_v<T, Color>) {
        return {value.x, value.y, value.z, value.w};
    } else if constexpr (std::is_integral_v<T>) {
        // Covers bool too: 0.4 rounds to 0 and gives false.
        return T(RoundToInt(value.x));
    } else if constexpr (std::is_same_v<T, float>) {
        return value.x;
    } else {
        return T(value);
    }
}

}  // namespace

PropertyBinding::PropertyBinding(const AnimatedProperty& property, SceneObject& root)
    : _kind(property.kind), _axis(property.axis), _object(property.object.empty() ? &root : root.Find(property.object)) {
    if (!_object) {
        Log::Error(fmt::format("Animator on {}: no object '{}'", root.Path(), property.object));
    } else if (_kind == Kind::Field && !FindField(property)) {
        Log::Error(
            fmt::format("Animator on {}: '{}' has no {}.{} to animate", root.Path(), _object->Name(), property.component, property.field));
        _object = nullptr;
    } else {
        // A single axis is spread over all components, because `Write` expects the driven value in
        // x.
        _rest = _axis < 0 ? Read() : Vec4(Read()[_axis]);
    }
}

bool PropertyBinding::FindField(const AnimatedProperty& property) {
    for (const auto& component : _object->Components()) {
        // The "::" makes the whole class name count: "Camera" matches `Kestrane::Camera` but not
        // `Kestrane::VirtualCamera`. Only the first component that matches is tried.
        if (!TypeName(typeid(*component)).ends_with("::" + property.component)) continue;
        _component = component.get();
        _field = RecordRef(*component).Find(property.field);
        return _field && VisitAnimatable(*_field, [](auto&) {});
    }
    return false;
}

Vec4 PropertyBinding::Read() const {
    switch (_kind) {
        case Kind::Position: return Pack(_object->LocalPosition());
        case Kind::Scale: return Pack(_object->LocalScale());
        case Kind::Active: return Pack(_object->IsActiveSelf());
        case Kind::Field: return ReadField();
        case Kind::Euler: {
            const Vec3 euler = _object->LocalEuler();
            return {DeltaAngle(0, euler.x), DeltaAngle(0, euler.y), DeltaAngle(0, euler.z), 0};
        }
        case Kind::Orientation: break;
    }
    const Quat rotation = _object->LocalRotation();
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

void PropertyBinding::Write(Vec4 value) const {
    // The field reference points into the component, so it must not be used once that component is
    // gone.
    if (!_object || (_field && !_component)) return;
    if (_axis >= 0) {
        const float driven = value.x;
        // The other axes keep their current values: driving axis 1 with 5 turns (1, 2, 3) into (1,
        // 5, 3).
        value = Read();
        value[_axis] = driven;
    }
    switch (_kind) {
        case Kind::Position: return _object->SetLocalPosition(value);
        // The constructor takes w first, while the packed value has it last. Interpolated
        // components rarely have unit length, hence the normalising.
        case Kind::Orientation: return _object->SetLocalRotation(glm::normalize(Quat(value.w, value.x, value.y, value.z)));
        case Kind::Euler: return _object->SetLocalEuler(value);
        case Kind::Scale: return _object->SetLocalScale(Vec3(value));
        case Kind::Active: return _object->SetActive(value.x > 0.5f);
        case Kind::Field: return WriteField(value);
    }
}

Vec4 PropertyBinding::ReadField() const {
    Vec4 value{0};
    VisitAnimatable(*_field, [&](const auto& field) { value = Pack(field); });
    return value;
}

void PropertyBinding::WriteField(Vec4 value) const {
    VisitAnimatable(*_field, [&]<class T>(T& field) {
        // The exchange stores the new value and returns the old one, so the component is told only
        // of real changes. Writing 2.2 to an int that holds 2 stays silent.
        if (std::exchange(field, Unpack<T>(value)) != Unpack<T>(value)) _component->OnFieldsChanged();
    });
}

}  // namespace Kestrane
