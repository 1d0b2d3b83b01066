#include "Engine/ui/draw/CanvasRenderer.h"

#include "Engine/platform/Screen.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Graphic.h"
#include "Engine/ui/Masks.h"

namespace Kestrane::CanvasRenderer {
namespace {

constexpr float FaintestAlpha = 0.5f / 255;

/// A branch to be prepared, and how it stood when it was last prepared.
struct Prepared {
    Ref<SceneObject> branch;
    std::string after;    ///< The step of the game that it waits for, if any.
    int generation = -1;  ///< The atlas's.
    int objects = 0;      ///< Inactive ones included.
};

/// Made by the first frame that paints, so that a game that is never drawn holds no atlas.
struct Frame {
    Atlas atlas;
    DrawList list;
    bool coversScreen = false;
};

/// Apart from the frame: branches are named while they are injected, drawn or not.
struct PreparedBranches {
    std::vector<Prepared> branches;
    std::vector<std::string> allowed;  ///< Steps of the game.

    bool MayPrepare(const Prepared& prepared) const {
        return prepared.after.empty() || std::ranges::find(allowed, prepared.after) != allowed.end();
    }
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

/// A parent's layout reaches only its active children: an inactive one is laid out as it would be once shown.
void LayOutHidden(RectTransform& rectangle) {
    for (int i = 0; i < rectangle.Object().ChildCount(); ++i) {
        SceneObject& child = rectangle.Object().Child(i);
        RectTransform& below = RectTransform::Of(child);
        if (!child.IsActiveSelf()) below.RebuildLayout();
        LayOutHidden(below);
    }
}

/// As `PaintBranch`, but through every child, whether active, faded, masked or off screen.
void PrepareBranch(RectTransform& rectangle, PaintState state, Painter& painter) {
    Enter(rectangle, state);
    state.alpha = 1;
    for (const Ref<UIComponent>& part : rectangle.Parts()) {
        if (!part->IsEnabled() || part->GetRole() != Role::Graphic) continue;
        painter.Begin(state, Canvas::ScaleFactor());
        Guarded([&] { static_cast<Graphic*>(part.Get())->Prepare(painter); });
    }
    for (int i = 0; i < rectangle.Object().ChildCount(); ++i) PrepareBranch(RectTransform::Of(rectangle.Object().Child(i)), state, painter);
}

/// False when some of it is left for a later frame.
bool PrepareBranch(RectTransform& branch, Atlas& atlas) {
    const Canvas* canvas = branch.Object().GetComponentInParent<Canvas>();
    if (!canvas || canvas->IsInWorld()) return true;
    branch.RebuildLayout();
    LayOutHidden(branch);
    DrawList unused;
    Painter painter(unused, atlas, Screen::Size(), Painter::Purpose::Prepare);
    PaintState state;
    state.worldToClip = canvas->WorldToClip();
    EnterFromRoot(branch.ParentRect(), state);
    PrepareBranch(branch, state, painter);
    return !painter.LeftSome();
}

int CountObjects(SceneObject& root) {
    int count = 0;
    root.ForEachInTree([&](SceneObject&) { ++count; }, Inactive::Include);
    return count;
}

/// One step a frame, so that a frame that hides the screen stays short. A branch is prepared again once objects have come or gone
/// in it (a match's HUD gets its rounds only once the opponent is found) or the atlas has started afresh.
void PrepareSome(Frame& frame) {
    if (DrawList::BuildNextShader()) return;
    PreparedBranches& known = AppOwned<PreparedBranches>();
    std::erase_if(known.branches, [](const Prepared& prepared) { return !prepared.branch; });
    for (Prepared& prepared : known.branches) {
        if (!known.MayPrepare(prepared)) continue;
        const int generation = frame.atlas.Generation(), objects = CountObjects(*prepared.branch);
        if (prepared.generation == generation && prepared.objects == objects) continue;
        if (PrepareBranch(RectTransform::Of(*prepared.branch), frame.atlas)) {
            prepared.generation = generation;
            prepared.objects = objects;
        }
        return;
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
    return rectangle.IsDrawn() && state.alpha >= FaintestAlpha && state.draw.clip.width > 0 && state.draw.clip.height > 0;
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
    if (frame.coversScreen) PrepareSome(frame);
    return frame.coversScreen;
}

bool FinishRasters() { return AppOwned<Frame>().atlas.FinishRasters(); }

void Prepare(SceneObject& branch, std::string after) {
    std::vector<Prepared>& branches = AppOwned<PreparedBranches>().branches;
    // Matches that are never drawn name their branches again each time; the gone ones are forgotten here too.
    std::erase_if(branches, [](const Prepared& prepared) { return !prepared.branch; });
    if (std::ranges::none_of(branches, [&](const Prepared& known) { return known.branch == &branch; }))
        branches.push_back({&branch, std::move(after)});
}

void PrepareAgain(const SceneObject& object) {
    for (Prepared& prepared : AppOwned<PreparedBranches>().branches) {
        for (const SceneObject* above = &object; above; above = above->Parent()) {
            if (prepared.branch == above) prepared.generation = -1;
        }
    }
}

void AllowPreparing(std::string_view step) {
    std::vector<std::string>& allowed = AppOwned<PreparedBranches>().allowed;
    if (std::ranges::find(allowed, step) == allowed.end()) allowed.emplace_back(step);
}

void Submit() {
    const Frame& frame = AppOwned<Frame>();
    if (!frame.list.batches.empty()) frame.list.Submit(Screen::Size());
}

}  // namespace Kestrane::CanvasRenderer
