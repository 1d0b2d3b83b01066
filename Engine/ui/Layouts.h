#pragma once

#include <vector>

#include "Engine/ui/UIComponent.h"

namespace Kestrane {

/// Places the active children of its object, except those that ignore layout. Its rectangle, when it has no size, fits them.
class LayoutGroup : public UIComponent, public IContentSize {
public:
    void Describe(Fields& fields) override { fields("padding", _padding)("align", _align); }

    const Insets& Padding() const { return _padding; }
    void SetPadding(const Insets& padding) { _padding = padding; }

protected:
    explicit LayoutGroup(Alignment align) : _align(align) {}

    void OnDisable() override;

    std::vector<RectTransform*> Items() const;
    Rect InnerRect() const { return _padding.Shrink(Rectangle().LaidOutRect()); }
    Vec2 AlignPoint() const { return AlignmentPoint(_align); }

private:
    Insets _padding;
    Alignment _align;
};

/// A row or a column. Along it, a child has its own size, or else its content's; one with `flex`, or with neither, shares what is left.
/// Across it, a child that has no size fills the layout.
class LinearLayout : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Arrange() override;

protected:
    LinearLayout(int axis, Alignment align) : LayoutGroup(align), _axis(axis) {}

private:
    using Lengths = std::vector<float>;

    Lengths Widths(const std::vector<RectTransform*>& items, std::optional<float> room) const;
    Lengths Heights(const std::vector<RectTransform*>& items, const Lengths& widths, std::optional<float> room) const;
    template <class Preferred>
    Lengths LengthsOn(int axis, const std::vector<RectTransform*>& items, std::optional<float> room, Preferred preferred) const;
    void Squeeze(const std::vector<RectTransform*>& items, Lengths& widths, float room) const;
    float Extent(int axis, const Lengths& lengths) const;

    int _axis;
    float _spacing = 0;  ///< Canvas units between neighbours.
    bool _reverse = false;
};

/// Left to right.
class RowLayout : public LinearLayout {
public:
    RowLayout() : LinearLayout(0, Alignment::Center) {}
};

/// Top to bottom.
class ColumnLayout : public LinearLayout {
public:
    ColumnLayout() : LinearLayout(1, Alignment::Top) {}
};

/// Cells of one size, filled row by row from the top left. With `rows`, filled column by column instead, that many to a column, each
/// further column on the side away from the one the grid is aligned to: a grid at the right edge grows to the left.
class GridLayout : public LayoutGroup {
public:
    GridLayout() : LayoutGroup(Alignment::Top) {}

    void Describe(Fields& fields) override;

    Vec2 CellSize() const { return _cell; }
    void SetCellSize(Vec2 size) { _cell = size; }
    Vec2 Spacing() const { return _spacing; }
    int Columns() const { return _columns; }
    void SetColumns(int columns) { _columns = columns; }
    /// The columns of a grid filled row by row, at its width now.
    int ColumnsNow() const { return ColumnsAt(InnerRect().width); }
    Vec2 Step() const { return _cell + _spacing; }  ///< From one cell to the next, canvas units.

    /// For a long list that keeps cards only for what is in view: the grid takes the room of `cells` cells, and its children fill
    /// those from `first` on. Filled row by row only. `cells` below 0 goes back to a cell for each child.
    void SetWindow(int first, int cells);
    int WindowStart() const { return _windowStart; }

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Arrange() override;

private:
    int ColumnsAt(float innerWidth) const;
    /// Columns and rows that `items` cells take.
    Vec2 Cells(float innerWidth, int items) const;
    Vec2 Extent(Vec2 cells) const;

    Vec2 _cell{200};             ///< Canvas units.
    Vec2 _spacing{0};            ///< Canvas units.
    int _columns = 0;            ///< 0: as many as fit.
    int _rows = 0;               ///< 0: filled row by row.
    bool _alignLastRow = false;  ///< A row that is not full is aligned by itself instead of starting at the left.
    int _windowStart = 0, _windowCells = -1;
};

KESTRANE_ENUM(AspectMode, FitInParent, EnvelopeParent, WidthControlsHeight, HeightControlsWidth);

/// Keeps its rectangle at a ratio: inside or around the area that the anchors give, or by one of its sides.
class AspectRatioFitter : public UIComponent {
public:
    void Describe(Fields& fields) override { fields("mode", _mode)("ratio", _ratio); }

    float Ratio() const { return _ratio; }
    void SetRatio(float widthOverHeight) { _ratio = widthOverHeight; }

    void Constrain(RectTransform::Placement& placement) override;

private:
    AspectMode _mode = AspectMode::FitInParent;
    float _ratio = 1;  ///< Width over height.
};

}  // namespace Kestrane
