#pragma once

#include "Engine/scene/Tween.h"

namespace Kestrane {

class MeshRenderer;

/// The curtain that hides one side of the level while it takes cover. Authored active and raised; it hides itself on creation.
class VeilController : public Component {
public:
    void Show();
    /// Sinks into the ground, then deactivates.
    void Hide();

private:
    struct Sheet {
        Ref<MeshRenderer> renderer;
        float defaultHeight;  ///< Metres.
    };

    void OnCreate() override;
    void SetRaised(float share);

    std::vector<Sheet> _sheets;
    float _raised = 0;
    Tween _sequence;
};

}  // namespace Kestrane
