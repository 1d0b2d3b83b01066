#include "Engine/ui/draw/CanvasRenderer.h"

#include "Engine/platform/Screen.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Graphic.h"
#include "Engine/ui/Masks.h"

namespace Kestrane::CanvasRenderer {
namespace {

constexpr float FaintestAlpha = 0.5f / 255;

struct Frame {
    Atlas atlas;
    DrawList list;
};

using Role = UIComponent::Role;

UIComponent* FirstEnabled(RectTransform& rectangle, Role role) {
    for (const Ref<UIComponent>& part : rectangle.Parts()) {
        if (part->IsEnabled() && part->GetRole() == role) return part.Get();
    }
    return nullptr;
}

void EnterFromRoot(RectTransform* rectangle, PaintState& state) {
    if (!rectangle) return;
    EnterFromRoot(rectangle->ParentRect(), state);
    Enter(*rectangle, state);
}

void PaintGraphic(Graphic& graphic, PaintState state, Painter& painter) {
    const std::optional<Rect> bounds = graphic.PaintBounds();
    if (!(state.toClip[3].w > 0) || (bounds && !state.ScreenBox(*bounds).Overlaps(state.draw.clip))) return;
    state.additive = graphic.IsAdditive();
    painter.Begin(state, Canvas::ScaleFactor());
    Guarded([&] { graphic.Paint(painter); });
}

void PaintGraphics(RectTransform& rectangle, const PaintState& state, Painter& painter) {
    for (const Ref<UIComponent>& part : rectangle.Parts()) {
        auto* graphic = part->IsEnabled() && part->GetRole() == Role::Graphic ? static_cast<Graphic*>(part.Get()) : nullptr;
        if (!graphic || graphic->Alpha() < FaintestAlpha) continue;
        PaintState own = state;
        if (graphic->DrawsOutsideMask()) own.draw.stencil = StencilUse::Outside;
        PaintGraphic(*graphic, own, painter);
    }
}

void PaintBranch(RectTransform& rectangle, PaintState state, Painter& painter) {
    if (!Enter(rectangle, state)) return;
    const auto* mask = static_cast<Mask*>(FirstEnabled(rectangle, Role::Mask));
    auto* shape = mask ? static_cast<Graphic*>(FirstEnabled(rectangle, Role::Graphic)) : nullptr;
    if (!shape || mask->ShowsGraphic()) PaintGraphics(rectangle, state, painter);
    if (shape) {
        state.draw.stencil = StencilUse::Raise;
        PaintGraphic(*shape, state, painter);
        state.draw.stencil = mask->IsInverted() ? StencilUse::Outside : StencilUse::Inside;
        ++state.draw.maskDepth;
    }
    for (int i = 0; i < rectangle.Object().ChildCount(); ++i) {
        if (RectTransform* child = BranchAt(rectangle, i)) PaintBranch(*child, state, painter);
    }
    if (shape) {
        state.draw.stencil = StencilUse::Lower;
        PaintGraphic(*shape, state, painter);
    }
}

}  // namespace

PaintState StateAbove(Canvas& canvas) {
    PaintState state;
    state.worldToClip = canvas.WorldToClip();
    EnterFromRoot(canvas.Rectangle().ParentRect(), state);
    state.draw.clip = Rect::FromMinMax(Vec2(0), Screen::Size());
    return state;
}

bool Enter(RectTransform& rectangle, PaintState& state) {
    state.toClip = state.worldToClip * rectangle.Object().WorldMatrix();
    for (const Ref<UIComponent>& part : rectangle.Parts()) {
        if (part->IsEnabled()) part->Decorate(state);
    }
    return state.alpha >= FaintestAlpha && state.draw.clip.width > 0 && state.draw.clip.height > 0;
}

RectTransform* BranchAt(const RectTransform& parent, int index) {
    SceneObject& child = parent.Object().Child(index);
    if (!child.IsActiveSelf()) return nullptr;
    RectTransform& rectangle = RectTransform::Of(child);
    return FirstEnabled(rectangle, Role::Canvas) ? nullptr : &rectangle;
}

void Draw() {
    const std::vector<Canvas*> canvases = Canvas::Sorted();
    if (canvases.empty()) return;
    Frame& frame = AppOwned<Frame>();
    frame.atlas.BeginFrame();
    frame.list.Clear();
    Painter painter(frame.list, frame.atlas, Screen::Size());
    for (Canvas* canvas : canvases) PaintBranch(canvas->Rectangle(), StateAbove(*canvas), painter);
    frame.list.Submit(Screen::Size());
}

}  // namespace Kestrane::CanvasRenderer
