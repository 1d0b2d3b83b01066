/*
 * Computes where the children of a layout go and hands each its rectangle as a slot. The preferred
 * sizes and `Arrange` share the same measuring helpers, so a layout sized by its content has the
 * room that its items are then given. A linear layout settles widths before heights, because the
 * height of an item may depend on its width. A grid works from counts of cells instead. The aspect
 * fitter places no children and only corrects the size of its own rectangle.
 */
#include "Engine/ui/Layouts.h"

namespace Kestrane {

std::vector<RectTransform*> LayoutGroup::Items() const {
    std::vector<RectTransform*> items;
    for (int i = 0; i < Object().ChildCount(); ++i) {
        SceneObject& child = Object().Child(i);
        // Looks at the child's own switch only, so the items stay the same while a parent is
        // hidden.
        if (!child.IsActiveSelf()) continue;
        if (RectTransform& item = RectTransform::Of(child); !item.IgnoresLayout()) items.push_back(&item);
    }
    return items;
}

void LayoutGroup::OnDisable() {
    if (IsEnabled()) return;  // Only hidden with its object.
    // Switched off by itself, the layout takes back the slots it gave.
    for (RectTransform* item : Items()) item->SetSlot(std::nullopt);
}

void LinearLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("spacing", _spacing)("reverse", _reverse);
}

/// Without `room` these are the lengths that the items would like.
template <class Preferred>
LinearLayout::Lengths LinearLayout::LengthsOn(int axis, const std::vector<RectTransform*>& items, std::optional<float> room,
                                              Preferred preferred) const {
    // A share of 0 marks an item whose length is already settled; the others divide what is left.
    Lengths lengths(items.size()), shares(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        // Along the axis an item with flex gives up its preferred length, across it one that fills
        // does, but only when there is room to hand out.
        const bool gives = room && (axis == _axis ? items[i]->Flex() > 0 : items[i]->Fills(axis));
        if (const std::optional<float> length = gives ? std::nullopt : preferred(i)) {
            lengths[i] = *length;
        } else {
            shares[i] = items[i]->Flex() > 0 ? items[i]->Flex() : 1;
        }
    }
    if (!room) return lengths;
    // The extent already holds the fixed lengths and the gaps. With room 500, spacing 10, a fixed
    // 100 and flex 1 and 3, 380 is left, so a share is 95 and the items get 95 and 285. Without
    // shares the result is not read.
    const float perShare = std::max(*room - Extent(axis, lengths), 0.0f) / std::accumulate(shares.begin(), shares.end(), 0.0f);
    for (size_t i = 0; i < items.size(); ++i) {
        if (shares[i] > 0) lengths[i] = axis == _axis ? shares[i] * perShare : *room;
    }
    return lengths;
}

LinearLayout::Lengths LinearLayout::Widths(const std::vector<RectTransform*>& items, std::optional<float> room) const {
    Lengths widths = LengthsOn(0, items, room, [&](size_t i) { return items[i]->PreferredWidth(); });
    if (room && Extent(0, widths) > *room) Squeeze(items, widths, *room);
    return widths;
}

/// Narrows the items that are as wide as their content, so that a long text wraps or shrinks instead of running over.
void LinearLayout::Squeeze(const std::vector<RectTransform*>& items, Lengths& widths, float room) const {
    float yielding = 0;
    for (size_t i = 0; i < items.size(); ++i) yielding += items[i]->HasOwnWidth() ? 0 : widths[i];
    // Room 300 for widths 100 (its own), 150 and 150 is 100 short; the yielding 300 is scaled by
    // 2/3 to 100 each. The clamp stops at 0 when the fixed widths alone are too much.
    const float share = 1 - Clamp01((Extent(0, widths) - room) / yielding);
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i]->HasOwnWidth()) widths[i] = _axis == 0 ? widths[i] * share : std::min(widths[i], room);
    }
}

LinearLayout::Lengths LinearLayout::Heights(const std::vector<RectTransform*>& items, const Lengths& widths,
                                            std::optional<float> room) const {
    return LengthsOn(1, items, room, [&](size_t i) { return items[i]->PreferredHeight(widths[i]); });
}

float LinearLayout::Extent(int axis, const Lengths& lengths) const {
    // Needed first: with no items the count of gaps would wrap round, and there would be no
    // maximum to take.
    if (lengths.empty()) return 0;
    if (axis != _axis) return std::ranges::max(lengths);
    return std::accumulate(lengths.begin(), lengths.end(), _spacing * float(lengths.size() - 1));
}

float LinearLayout::PreferredWidth() { return Extent(0, Widths(Items(), std::nullopt)) + Padding().Total().x; }

float LinearLayout::PreferredHeight(float width) {
    const std::vector<RectTransform*> items = Items();
    return Extent(1, Heights(items, Widths(items, width - Padding().Total().x), std::nullopt)) + Padding().Total().y;
}

void LinearLayout::Arrange() {
    std::vector<RectTransform*> items = Items();
    if (_reverse) std::ranges::reverse(items);
    const Rect inner = InnerRect();
    const Lengths widths = Widths(items, inner.width);
    const Lengths heights = Heights(items, widths, inner.height);
    const Rect block = Aligned(inner, {Extent(0, widths), Extent(1, heights)}, AlignPoint());
    float offset = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        // The slot is aligned by itself in both directions; the next lines replace its place along
        // the axis by one counted from the block's start.
        Rect slot = Aligned(inner, {widths[i], heights[i]}, AlignPoint());
        if (_axis == 0) slot.x = block.x + offset;
        // Y points up, so a column counts down from the top: with the top at 500, heights 100 and
        // 50 and spacing 10, the slots start at 400 and 340.
        if (_axis == 1) slot.y = block.Max().y - offset - slot.height;
        items[i]->SetSlot(slot);
        offset += slot.Size()[_axis] + _spacing;
    }
}

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("cell", _cell)("spacing", _spacing)("columns", _columns)("rows", _rows)("alignLastRow", _alignLastRow);
}

int GridLayout::ColumnsAt(float innerWidth) const {
    // One spacing is added because n cells have n - 1 gaps: width 640, cells of 200 and spacing 20
    // give 660 / 220 = 3. The 0.01 absorbs rounding, and at least one column keeps the divisions
    // by it valid.
    return _columns > 0 ? _columns : Clamp(FloorToInt((innerWidth + _spacing.x + 0.01f) / (_cell.x + _spacing.x)), 1, 1000);
}

Vec2 GridLayout::Cells(float innerWidth, int items) const {
    // Rounds up, so that a part-filled column counts: 7 items in 3 rows take 3 columns.
    if (_rows > 0) return Vec2((items + _rows - 1) / _rows, std::min(items, _rows));
    const int columns = ColumnsAt(innerWidth);
    return Vec2(columns, (items + columns - 1) / columns);
}

// The last cell has no gap after it; the maximum keeps a grid without cells from getting a
// negative size.
Vec2 GridLayout::Extent(Vec2 cells) const { return glm::max(cells * (_cell + _spacing) - _spacing, 0.0f); }

float GridLayout::PreferredWidth() {
    const int count = int(Items().size());
    // With neither rows nor columns fixed, the grid would like all its items in one row.
    const Vec2 cells = _rows > 0 ? Cells(0, count) : Vec2(_columns > 0 ? _columns : std::max(count, 1), 1);
    return Extent(cells).x + Padding().Total().x;
}

float GridLayout::PreferredHeight(float width) {
    // A windowed grid is as tall as its whole list, not just the children it has.
    const int count = _windowCells >= 0 ? _windowCells : int(Items().size());
    return Extent(Cells(width - Padding().Total().x, count)).y + Padding().Total().y;
}

void GridLayout::SetWindow(int first, int cells) {
    if (first == _windowStart && cells == _windowCells) return;
    _windowStart = cells >= 0 ? std::max(first, 0) : 0;
    _windowCells = cells;
    Rectangle().RebuildLayout();
}

void GridLayout::Arrange() {
    const std::vector<RectTransform*> items = Items();
    const bool windowed = _windowCells >= 0 && _rows <= 0;
    const int count = windowed ? _windowCells : int(items.size()), first = windowed ? _windowStart : 0;
    const Vec2 cells = Cells(InnerRect().width, count);
    const Rect block = Aligned(InnerRect(), Extent(cells), AlignPoint());
    const Vec2 step = _cell + _spacing;
    const int columns = int(cells.x);
    for (int child = 0; child < int(items.size()); ++child) {
        // The child's cell in the whole list: with the window at 12, the first child takes cell
        // 12.
        const int i = first + child;
        int column = i % columns, row = i / columns;
        float shift = 0;
        if (_rows > 0) {
            column = i / _rows, row = i % _rows;
            // Mirrored, so that the first column lies at the right edge and later ones grow to the
            // left.
            if (AlignPoint().x > 0.5f) column = columns - 1 - column;
        } else if (_alignLastRow) {
            // Empty cells of the row times the alignment: 7 cells in 3 columns leave 2 empty in
            // the last row, so centring moves its one cell by 1. Full rows come out at 0.
            shift = float(std::max((row + 1) * columns - count, 0)) * AlignPoint().x;
        }
        const float x = block.x + (float(column) + shift) * step.x;
        items[child]->SetSlot(Rect{x, block.Max().y - float(row) * step.y - _cell.y, _cell.x, _cell.y});
    }
}

void AspectRatioFitter::Constrain(RectTransform::Placement& placement) {
    // Written this way round, the test also turns away a ratio that is not a number.
    if (!(_ratio > 0)) return;
    Vec2& size = placement.size;
    // For 300 by 100 at ratio 2 this is true: fitting keeps the height and gives 200 by 100,
    // enveloping keeps the width and gives 300 by 150.
    const bool tooWide = size.x > size.y * _ratio;
    const bool keepWidth =
        _mode == AspectMode::WidthControlsHeight || _mode == (tooWide ? AspectMode::EnvelopeParent : AspectMode::FitInParent);
    size = keepWidth ? Vec2(size.x, size.x / _ratio) : Vec2(size.y * _ratio, size.y);
}

}  // namespace Kestrane
