#pragma once

#include <optional>

#include "Engine/ui/Insets.h"
#include "Scripts/foundation/windows/TweenWindow.h"

namespace Kestrane {

class ScrollView;
class ShopItemUI;

/// The skin shop's scrolling grid of cards. It returns to the selected card whenever it is shown.
class ShopTabUI : public TweenWindow {
public:
    void Describe(Fields& fields) override;

    SceneObject& Holder() const { return *_holder; }
    /// In the order of their making.
    const std::vector<Ref<ShopItemUI>>& Items() const { return _items; }
    int GenerationIndex() const { return int(_items.size()); }
    void AddItem(ShopItemUI& card);

    /// Scrolls to the card at that place; null when there is none yet.
    ShopItemUI* TrySetSelected(int index);
    void SetSelectionPosition(ShopItemUI& card);
    /// Unfolds the cards that are in view and folds the rest.
    void UpdateVisibility();

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine HoldSelectionInView();
    void ScrollToSelection();
    /// Pads the grid's end so that the selection's row can sit at the top and no row is cut there.
    void KeepRowsWhole();

    Ref<SceneObject> _holder;
    Ref<ScrollView> _scrollView;
    float _scrollDuration = 0.3f;  ///< Seconds for which the place is kept, while the page settles.
    float _scrollMargin = 0;       ///< Canvas units left above the card.

    std::vector<Ref<ShopItemUI>> _items;
    Ref<ShopItemUI> _selected;
    RoutineHandle _scrolling;
    std::optional<Insets> _gridPadding;  ///< The grid's own, before the end is padded.
};

}  // namespace Kestrane
