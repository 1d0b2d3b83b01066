#pragma once

#include "Engine/scene/Component.h"

namespace Kestrane {

/// Has the interface make the pictures and glyphs of its branch, inactive parts included, before the branch is first shown
/// (`CanvasRenderer::Prepare`): for screens that come up in the middle of play, such as a match's scope and controls, whose
/// pictures would otherwise be made in the frame that first shows them. It may stand on an inactive object.
class Preload : public Component {
public:
    /// Injection is the one step that inactive objects take too.
    void Inject(Container&) override;
};

}  // namespace Kestrane
