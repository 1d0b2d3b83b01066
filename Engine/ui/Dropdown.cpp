/*
 * Holds a list of options with the index of the chosen one, and builds a pop-up list from prefabs
 * on each tap. A tap fills the list with one row per option, lays the rows out and only then
 * places the panel, whose height depends on them. A tapped row closes the list and goes through
 * `SetValue`, so it follows the same path as a change from code.
 */
#include "Engine/ui/Dropdown.h"

#include "Engine/scene/Template.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/ScrollView.h"
#include "Engine/ui/Text.h"

namespace Kestrane {
namespace {

constexpr float TallestList = 900;  ///< Canvas units.

}  // namespace

void Dropdown::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("options", _options)("value", _value)("label", _label)("OnValueChanged", OnValueChanged);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    // The open rows hold indices into the old options, so they go first.
    CloseList();
    _options = std::move(options);
    SetValueWithoutNotify(0);
}

void Dropdown::SetValue(int index) {
    const int before = _value;
    SetValueWithoutNotify(index);
    // Compares after clamping: with three options and the last one chosen, `SetValue(7)` stays at
    // 2 and raises nothing.
    if (_value != before) OnValueChanged(_value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // The inner `max` keeps the range valid at 0 to 0 when there are no options.
    _value = Clamp(index, 0, std::max(int(_options.size()) - 1, 0));
    if (_label) _label->SetText(_options.empty() ? "" : _options[_value]);
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    CloseList();
}

void Dropdown::OnTap() {
    if (_options.empty()) return;
    _list = &Prefab<>::Load("UI/Dropdown/List").Instantiate();
    _list->GetComponentInChildren<Button>()->OnClick.Subscribe(this, &Dropdown::CloseList);
    ScrollView& scroll = *_list->GetComponentInChildren<ScrollView>();
    for (int index = 0; index < int(_options.size()); ++index) AddOption(index, scroll.Content().Object());
    scroll.Content().RebuildLayout();
    PlaceList(*scroll.Viewport().ParentRect(), scroll.Content().Height());
}

void Dropdown::AddOption(int index, SceneObject& rows) {
    Button& row = Prefab<Button>::Load("UI/Dropdown/Option").Instantiate(&rows);
    row.GetComponent<Image>()->SetEnabled(index == _value);
    row.Object().GetComponentInChildren<Text>()->SetText(_options[index]);
    row.OnClick.Subscribe(this, [this, index] {
        CloseList();
        SetValue(index);
    });
}

/// Below the control, or above it when there is no room.
void Dropdown::PlaceList(RectTransform& panel, float rowsHeight) {
    RectTransform& screen = *panel.ParentRect();
    const Rect control = Rectangle().RectIn(screen);
    const float height = std::min(rowsHeight, TallestList);
    // Heights grow upwards. With the control's bottom at 500 and rows of 1200, the list is 900
    // high and would reach -400, which fits if the screen's bottom edge is at -1170.
    const bool fitsBelow = control.y - height >= screen.LocalRect().y;
    panel.SetSlot(Rect{control.x, fitsBelow ? control.y - height : control.Max().y, control.width, height});
}

void Dropdown::CloseList() {
    if (_list) _list->Destroy();
}

}  // namespace Kestrane
