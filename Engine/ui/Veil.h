#pragma once

#include <vector>

#include "Engine/core/Ref.h"
#include "Engine/scene/Component.h"

namespace Kestrane {

class RectTransform;

/// Dims what lies behind it and belongs to a window, its object's parent. A window opened from a window reads as one: while a later
/// veil is up, the window of an earlier one, with that veil, is not drawn (unless the later window lies inside it), and the later veil dims
/// the screen as the first did.
class Veil : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
    /// Draws only the window of the latest veil shown, of all the windows with veils.
    static void Restack();
    RectTransform* Window() const;
};

}  // namespace Kestrane
