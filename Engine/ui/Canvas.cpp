/*
 * Keeps a registry of the enabled canvases, ranks them for drawing, and ties each to the screen or
 * to the main camera. Enabling and disabling a canvas adds and removes its entry; sorting and
 * forced layout read that list. `Constrain` fits a root overlay canvas to the safe area with the
 * same scale factor that `UnsafeMargins` divides by.
 */
#include "Engine/ui/Canvas.h"

#include "Engine/core/AppOwned.h"
#include "Engine/platform/Screen.h"
#include "Engine/render/Camera.h"

namespace Kestrane {
namespace {

struct CanvasRegistry {
    std::vector<Ref<Canvas>> enabled;
    Event<> onBeforeLayout;
};

/// Compares as the canvases are drawn.
struct CanvasRank {
    bool overlay;
    int order;
    float nearness;
    std::vector<int> path;  ///< Sibling indices from the root object.

    auto operator<=>(const CanvasRank&) const = default;
};

// `w` grows with the distance from a perspective camera, so it is negated: a canvas at 10 (-10)
// sorts behind one at 2 (-2). A parent's path is a prefix of its child's, {0, 2} before {0, 2, 1},
// so on a tie the child lands in front.
CanvasRank RankOf(const Canvas& canvas) {
    CanvasRank rank{!canvas.IsInWorld(), canvas.Order(), -(canvas.WorldToClip() * Vec4(canvas.Object().Position(), 1)).w, {}};
    for (const SceneObject* object = &canvas.Object(); object; object = object->Parent()) rank.path.push_back(object->SiblingIndex());
    std::ranges::reverse(rank.path);
    return rank;
}

}  // namespace

Event<>& Canvas::OnBeforeLayout() { return AppOwned<CanvasRegistry>().onBeforeLayout; }

void Canvas::ForceUpdate() {
    // Walks a copy, so a canvas enabled or disabled during a layout cannot invalidate the loop.
    for (const Ref<Canvas>& canvas : std::vector(AppOwned<CanvasRegistry>().enabled)) {
        if (canvas && canvas->IsRoot()) canvas->Rectangle().RebuildLayout();
    }
}

std::vector<Canvas*> Canvas::Sorted() {
    std::multimap<CanvasRank, Canvas*> ranked;
    for (const Ref<Canvas>& canvas : AppOwned<CanvasRegistry>().enabled) {
        if (canvas) ranked.emplace(RankOf(*canvas), canvas.Get());
    }
    const auto canvases = std::views::values(ranked);
    return {canvases.begin(), canvases.end()};
}

float Canvas::ScaleFactor() {
    const Vec2 ratio = Screen::SafeArea().Size() / ReferenceSize;
    // The smaller ratio keeps the whole reference size visible: 1440 x 2340 pixels give 1, not
    // 1.33. The floor keeps divisions by the factor finite when the safe area is empty.
    return std::max(std::min(ratio.x, ratio.y), 1e-4f);
}

Insets Canvas::UnsafeMargins() {
    const Vec2 low = Screen::SafeArea().Min() / ScaleFactor();
    const Vec2 high = (Screen::Size() - Screen::SafeArea().Max()) / ScaleFactor();
    return {low.x, high.y, high.x, low.y};
}

// Pixel 0 maps to -1 and the far edge to 1; depth is flattened to 0.
Mat4 Canvas::ScreenToClip() { return Trs({-1, -1, 0}, {}, Vec3(2.0f / Screen::Size(), 0)); }

bool Canvas::IsRoot() const { return !Object().Parent() || !Object().Parent()->GetComponentInParent<Canvas>(); }

bool Canvas::IsInWorld() const { return Rectangle().RootCanvas()->_mode == CanvasMode::World; }

Mat4 Canvas::WorldToClip() const {
    if (!IsInWorld()) return ScreenToClip();
    const Camera* camera = Camera::Main();
    return camera && camera->layers.Contains(Object().Layer()) ? camera->CurrentViewpoint().ViewProjection() : Mat4(0);
}

void Canvas::Constrain(RectTransform::Placement& placement) {
    if (_mode == CanvasMode::World || !IsRoot()) return;
    const Vec3 scale(ScaleFactor());
    if (Object().LocalScale() != scale) Object().SetLocalScale(scale);
    placement = {Screen::SafeArea().Center(), Screen::SafeArea().Size() / scale.x};
}

void Canvas::OnEnable() { AppOwned<CanvasRegistry>().enabled.emplace_back(this); }

void Canvas::OnDisable() {
    auto* registry = FindAppOwned<CanvasRegistry>();
    if (registry) std::erase_if(registry->enabled, [this](const Ref<Canvas>& canvas) { return !canvas || canvas == this; });
}

}  // namespace Kestrane
