#pragma once

#include "Engine/scene/SceneObject.h"

namespace Kestrane {

/// An object's pose at one moment, to be put back later.
class TransformData {
public:
    Vec3 position;
    Quat rotation;

    /// A local snapshot also remembers the parent.
    TransformData(SceneObject& object, bool local)
        : position(local ? object.LocalPosition() : object.Position()),
          rotation(local ? object.LocalRotation() : object.Rotation()),
          _transform(&object),
          _parent(object.Parent()),
          _local(local) {}

    void Revert() const {
        if (!_transform) return;
        if (!_local) return _transform->SetPositionAndRotation(position, rotation);
        if (_parent != _transform->Parent()) _transform->SetParent(_parent.Get());
        _transform->SetLocalPose(position, rotation, _transform->LocalScale());
    }

private:
    Ref<SceneObject> _transform;
    Ref<SceneObject> _parent;
    bool _local;
};

}  // namespace Kestrane
