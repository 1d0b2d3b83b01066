#pragma once

#include "Engine/scene/Component.h"

namespace Kestrane {

/// Keeps its object at a fixed offset from another, after each frame's animation, without becoming its child.
class PositionConstraint : public Component {
public:
    Ref<SceneObject> source;    ///< Without one the object is left alone.
    Vec3 translationOffset{0};  ///< Metres from the source, along the world's axes.

    void Describe(Fields& fields) override { fields("source", source)("translationOffset", translationOffset); }
    int ExecutionOrder() const override { return -880; }

    /// Follows `target` from where the object is now.
    void Attach(SceneObject& target) {
        source = &target;
        translationOffset = Object().Position() - target.Position();
    }
    void Detach() { source = nullptr; }

private:
    void LateUpdate() override {
        if (source) Object().SetPosition(source->Position() + translationOffset);
    }
};

}  // namespace Kestrane
