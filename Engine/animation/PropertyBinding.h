#pragma once

#include "Engine/animation/AnimationClip.h"
#include "Engine/scene/Component.h"

namespace Kestrane {

/// An animated property found in one animator's own hierarchy. Internal to Engine/animation.
class PropertyBinding {
public:
    /// Logs an error when the object, component or field is not there, and then does nothing.
    PropertyBinding(const AnimatedProperty& property, SceneObject& root);

    SceneObject* Target() const { return _object.Get(); }
    Vec4 Rest() const { return _rest; }  ///< The value it had when it was found.
    void Write(Vec4 value) const;

private:
    bool FindField(const AnimatedProperty& property);
    Vec4 Read() const;
    Vec4 ReadField() const;
    void WriteField(Vec4 value) const;

    AnimatedProperty::Kind _kind;
    int _axis;
    Ref<SceneObject> _object;
    Ref<Component> _component;
    std::optional<FieldRef> _field;
    Vec4 _rest{0};
};

}  // namespace Kestrane
