/*
 * Keeps the selected card in place while the layout settles, and tells each card whether it is in
 * view. Selecting a card starts a routine that repeats the scroll every frame, and each scroll
 * first pads the grid and rebuilds the layout, since its sums need final sizes.
 */
#include "Scripts/progression/skins/shop/ShopTabUI.h"

#include <cmath>

#include "Engine/ui/Layouts.h"
#include "Engine/ui/ScrollView.h"
#include "Scripts/progression/skins/shop/ShopItemUI.h"

namespace Kestrane {

void ShopTabUI::Describe(Fields& fields) {
    TweenWindow::Describe(fields);
    fields("Holder", _holder)("scrollView", _scrollView)("scrollDuration", _scrollDuration)("scrollMargin", _scrollMargin);
}

void ShopTabUI::OnEnable() {
    _scrollView->OnScrolled.Subscribe(this, &ShopTabUI::UpdateVisibility);
    if (_selected) SetSelectionPosition(*_selected);
    UpdateVisibility();
}

void ShopTabUI::OnDisable() { _scrollView->OnScrolled.Unsubscribe(this); }

void ShopTabUI::AddItem(ShopItemUI& card) {
    _items.emplace_back(&card);
    UpdateVisibility();
}

ShopItemUI* ShopTabUI::TrySetSelected(int index) {
    // Places past the last card are refused, as cards may still be on their way.
    if (index < 0 || index >= GenerationIndex()) return nullptr;
    SetSelectionPosition(*_items[index]);
    return _items[index].Get();
}

void ShopTabUI::SetSelectionPosition(ShopItemUI& card) {
    _selected = &card;
    // One hold at a time, or two selections would pull the view apart.
    _scrolling.Stop();
    _scrolling = StartRoutine(HoldSelectionInView());
}

Routine ShopTabUI::HoldSelectionInView() {
    for (float elapsed = 0; elapsed < _scrollDuration; elapsed += Time::Delta()) {
        ScrollToSelection();
        co_await NextFrame{};
    }
    // Scrolls at least once, even with a duration of zero.
    ScrollToSelection();
}

void ShopTabUI::ScrollToSelection() {
    KeepRowsWhole();
    _scrollView->Viewport().RebuildLayout();
    RectTransform& content = _scrollView->Content();
    const float depth = content.LocalRect().Max().y - _selected->VisibleModel().RectIn(content).Max().y - _scrollMargin;
    // At least 1, so that content no taller than the viewport doesn't divide by zero. Position 1
    // is the top: a depth of 100 in a range of 400 gives 0.75.
    const float range = std::max(content.Height() - _scrollView->Viewport().Height(), 1.f);
    _scrollView->SetVerticalNormalizedPosition(1 - Clamp01(depth / range));
}

void ShopTabUI::KeepRowsWhole() {
    GridLayout* grid = _holder->GetComponent<GridLayout>();
    if (!grid) return;
    if (!_gridPadding) _gridPadding = grid->Padding();
    // Measures from the grid's own padding, or each call would add to the last one's.
    grid->SetPadding(*_gridPadding);
    _scrollView->Viewport().RebuildLayout();
    // The selection's row is scrolled to the scroll margin below the top, and the grid's first row sits its top padding down; a range
    // that leaves the last scroll in step with both puts a whole row at the top at either end, and none of the row above.
    const float pitch = grid->CellSize().y + grid->Spacing().y;
    const float range = _scrollView->Content().Height() - _scrollView->Viewport().Height();
    if (pitch <= 0 || range <= 0) return;
    // The second fmod brings negative values into the range from 0 to the pitch. With top padding
    // 20, margin 10, pitch 100 and range 350, step is 10 and over is 40, so 60 is added below: the
    // range of 410 is then four rows past the step.
    const float step = std::fmod(std::fmod(_gridPadding->top - _scrollMargin, pitch) + pitch, pitch);
    const float over = std::fmod(std::fmod(range - step, pitch) + pitch, pitch);
    // Half a unit either way counts as whole, or a rounding error could add nearly a full row.
    if (over < 0.5f || over > pitch - 0.5f) return;
    Insets padding = *_gridPadding;
    padding.bottom += pitch - over;
    grid->SetPadding(padding);
}

void ShopTabUI::UpdateVisibility() {
    if (!IsActiveAndEnabled()) return;
    RectTransform& viewport = _scrollView->Viewport();
    viewport.RebuildLayout();
    const Rect view = viewport.LocalRect();
    for (const Ref<ShopItemUI>& card : _items) {
        const Rect place = card->VisibleModel().RectIn(viewport);
        // A card that only touches the viewport's edge still counts as in view.
        card->SetActive(place.Max().y >= view.Min().y && place.Min().y <= view.Max().y);
    }
}

}  // namespace Kestrane
