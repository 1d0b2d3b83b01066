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
    bool coversScreen = false;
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

bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.width >= inner.x + inner.width &&
           outer.y + outer.height >= inner.y + inner.height;
}

/// Whether the graphic, as it is about to be painted, hides all of the screen. Only a flat, upright, unfaded rectangle of an opaque
/// graphic outside every mask can.
bool HidesScreen(const Graphic& graphic, const PaintState& state) {
    if (!graphic.IsOpaque() || state.alpha < 1 || state.draw.maskDepth > 0 || state.draw.effect.IsActive()) return false;
    const Mat4& m = state.toClip;
    if (m[0].y != 0 || m[1].x != 0 || m[0].w != 0 || m[1].w != 0 || m[2].w != 0) return false;
    const Rect screen = Rect::FromMinMax(Vec2(0), Screen::Size());
    return Encloses(state.draw.clip, screen) && Encloses(state.ScreenBox(graphic.Rectangle().LaidOutRect()), screen);
}

void PaintGraphic(Graphic& graphic, PaintState state, Painter& painter) {
    const std::optional<Rect> bounds = graphic.PaintBounds();
    if (!(state.toClip[3].w > 0) || (bounds && !state.ScreenBox(*bounds).Overlaps(state.draw.clip))) return;
    if (state.draw.stencil == StencilUse::Inside && HidesScreen(graphic, state)) AppOwned<Frame>().coversScreen = true;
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

bool Paint() {
    Frame& frame = AppOwned<Frame>();
    frame.list.Clear();
    frame.coversScreen = false;
    const std::vector<Canvas*> canvases = Canvas::Sorted();
    if (canvases.empty()) return false;
    frame.atlas.BeginFrame();
    Painter painter(frame.list, frame.atlas, Screen::Size());
    for (Canvas* canvas : canvases) PaintBranch(canvas->Rectangle(), StateAbove(*canvas), painter);
    return frame.coversScreen;
}

bool FinishRasters() { return AppOwned<Frame>().atlas.FinishRasters(); }

void Submit() {
    const Frame& frame = AppOwned<Frame>();
    if (!frame.list.batches.empty()) frame.list.Submit(Screen::Size());
}

}  // namespace Kestrane::CanvasRenderer
