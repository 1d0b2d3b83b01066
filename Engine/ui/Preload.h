#pragma once

#include <string>
#include <string_view>

#include "Engine/scene/Component.h"

namespace Kestrane {

/// Has the interface make the pictures and glyphs of its branch, inactive parts included, before the branch is first shown
/// (`CanvasRenderer::Prepare`): for screens that come up in the middle of play, such as a match's scope and controls, whose
/// pictures would otherwise be made in the frame that first shows them. It may stand on an inactive object.
class Preload : public Component {
public:
    void Describe(Fields& fields) override { fields("_after", _after); }
    /// Injection is the one step that inactive objects take too.
    void Inject(Container&) override;

    /// From now on, the branches that wait for `step` are prepared as the others are; see `_after`.
    static void Reach(std::string_view step);
    /// Has the prepared branches that hold `object` prepared again, for a picture given to it before its screen is shown.
    static void Changed(const SceneObject& object);

private:
    /// A step of the game that the branch waits for before it is prepared (a match's screens wait for one to be on its way), so
    /// that the screens before it do not hold its pictures. Empty prepares it from the first frame that a page covers the screen.
    std::string _after;
};

}  // namespace Kestrane
