/*
 * Gives the console one row type for several layouts by letting a template leave parts out. Label,
 * click and option setters pass over a missing part, while the readers answer with an empty string
 * or -1.
 */
#include "Scripts/home/console/CheatRowView.h"

#include "Engine/ui/Button.h"
#include "Engine/ui/Dropdown.h"
#include "Engine/ui/InputField.h"
#include "Engine/ui/Text.h"

namespace Kestrane {

void CheatRowView::Describe(Fields& fields) { fields("button", _button)("label", _label)("inputField", _input)("dropdown", _dropdown); }

void CheatRowView::SetLabel(std::string text) {
    if (_label) _label->SetText(std::move(text));
}

void CheatRowView::SetOnClick(std::function<void()> action) {
    if (!_button) return;
    _button->OnClick.Clear();
    _button->OnClick.Subscribe(this, std::move(action));
}

std::string CheatRowView::InputText() const { return _input ? _input->GetText() : std::string(); }

void CheatRowView::SetOptions(std::vector<std::string> options) {
    if (_dropdown) _dropdown->SetOptions(std::move(options));
}

int CheatRowView::SelectedIndex() const {
    // An empty list counts as no drop-down, so `SelectedOption` can test for a negative index
    // before it reads the options.
    if (!_dropdown || _dropdown->Options().empty()) return -1;
    return _dropdown->Value();
}

std::string CheatRowView::SelectedOption() const {
    const int index = SelectedIndex();
    return index < 0 ? std::string() : _dropdown->Options()[size_t(index)];
}

}  // namespace Kestrane
