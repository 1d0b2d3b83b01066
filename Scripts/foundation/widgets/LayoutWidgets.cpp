/*
 * Computes scales, anchors, cell sizes and positions for the rectangles these components sit on.
 * The scaler works afresh on each layout event while enabled, the grid when it is enabled or
 * resized, the safe area once at creation, and the orbit in an endless routine.
 */
#include "Scripts/foundation/widgets/LayoutWidgets.h"

#include "Engine/core/Random.h"
#include "Engine/platform/Screen.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Layouts.h"
#include "Engine/ui/UITween.h"

namespace Kestrane {

void RectTransformScaler::OnEnable() {
    HandleScale();
    Canvas::OnBeforeLayout().Subscribe(this, &RectTransformScaler::HandleScale);
}

void RectTransformScaler::OnDisable() {
    Canvas::OnBeforeLayout().Unsubscribe(this);
    SetScale(1);
}

void RectTransformScaler::HandleScale() {
    const Canvas* canvas = RectTransform::Of(Object()).RootCanvas();
    const Vec2 size = canvas && !canvas->IsInWorld() ? canvas->Rectangle().Size() : Screen::Size();
    // The lower limit keeps the division in `SetScale` finite when the canvas has no size.
    SetScale(std::max(ScaleFor(size), 0.0001f));
}

float RectTransformScaler::ScaleFor(Vec2 size) const {
    const Vec2 ratio = size / _referenceResolution;
    switch (_screenMode) {
        case ScreenMatchMode::MatchWidth: return ratio.x;
        case ScreenMatchMode::MatchHeight: return ratio.y;
        case ScreenMatchMode::Expand: return std::min(ratio.x, ratio.y);
        case ScreenMatchMode::Shrink: return std::max(ratio.x, ratio.y);
    }
    return 1;
}

void RectTransformScaler::SetScale(float scale) {
    // At scale 0.5 the anchors run from -0.5 to 1.5, so the doubled rectangle shrinks back to the
    // parent's size. Scale 1 gives 0 to 1, which is how disabling restores the panel.
    const float overhang = 0.5f / scale - 0.5f;
    Object().SetLocalScale({scale, scale, 1});
    RectTransform::Of(Object()).SetAnchors(Vec2{-overhang}, Vec2{1 + overhang});
}

void ResponsiveGridFixedColumns::OnCreate() {
    RectTransform::Of(Object()).OnSizeChanged.Subscribe(this, &ResponsiveGridFixedColumns::Apply);
}

void ResponsiveGridFixedColumns::Apply() {
    auto* grid = GetComponent<GridLayout>();
    if (!grid) return;
    const float available = grid->Padding().Shrink(grid->Rectangle().LocalRect()).width;
    if (available <= 0) return;
    const float columns = float(std::max(grid->Columns(), 1));
    // Three columns with spacing 10 in a width of 320 get (320 - 20) / 3 = 100 each. Rounding down
    // keeps the row from overflowing.
    const float cell = std::max(std::floor((available - grid->Spacing().x * (columns - 1)) / columns), 1.0f);
    grid->SetCellSize({cell, _squareCells ? cell : grid->CellSize().y});
}

void SafeAreaFitter::OnCreate() {
    RectTransform::Of(Object()).SetAnchors(Screen::SafeArea().Min() / Screen::Size(), Screen::SafeArea().Max() / Screen::Size());
}

void OrbitalRotation2D::OnCreate() { _origin = RectTransform::Of(Object()).AnchoredPosition(); }

Routine OrbitalRotation2D::Wobble() {
    // The sibling index separates objects that start in the same frame, which would otherwise
    // follow the same path.
    RandomStream looks(uint64_t(Time::Frame()) * 31 + uint64_t(Object().SiblingIndex()));
    for (;;) {
        // Each goal is measured from the resting place, not from the last goal, so the object
        // cannot drift away.
        UITween::AnchoredPosition(RectTransform::Of(Object()), _origin + looks.InsideUnitCircle() * _magnitude, _time)
            .SetEase(_ease)
            .SetUnscaled();
        co_await RealSeconds{_time + _delay};
    }
}

}  // namespace Kestrane
