#pragma once

#include "Engine/render/MeshRenderer.h"

namespace Kestrane {

/// Moves a chunk of a preview away from the others, for an exploded view.
class ChunkDistancePreview : public Component {
public:
    /// 0 is the assembled prop; 1 puts the chunk twice as far from the prop's origin.
    void UpdatePreview(float distance) {
        Object().SetLocalPose(_defaultPosition + _defaultBounds.center * distance, _defaultRotation, Object().LocalScale());
    }

private:
    void OnCreate() override {
        _defaultPosition = Object().LocalPosition();
        _defaultRotation = Object().LocalRotation();
        if (const auto* renderer = GetComponent<MeshRenderer>()) _defaultBounds = renderer->GetMesh()->LocalBounds();
    }

    // In the prop's space.
    Vec3 _defaultPosition{0};
    Quat _defaultRotation;
    Bounds _defaultBounds;
};

}  // namespace Kestrane
