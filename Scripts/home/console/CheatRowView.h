#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/scene/Component.h"

namespace Kestrane {

class Button;
class Dropdown;
class InputField;
class Text;

/// One line of the developer console: a button, an input, a drop-down or a text, in any mix that its template holds. Parts that the
/// template leaves out are simply not there.
class CheatRowView : public Component {
public:
    void Describe(Fields& fields) override;

    void SetLabel(std::string text);
    /// Replaces whatever the button did before.
    void SetOnClick(std::function<void()> action);

    InputField& Input() const { return *_input; }
    std::string InputText() const;

    void SetOptions(std::vector<std::string> options);
    /// -1 when there are no options.
    int SelectedIndex() const;
    std::string SelectedOption() const;

private:
    Ref<Button> _button;
    Ref<Text> _label;
    Ref<InputField> _input;
    Ref<Dropdown> _dropdown;
};

}  // namespace Kestrane
