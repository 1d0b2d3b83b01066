#pragma once

#include <string>

#include "Engine/ui/Selectable.h"

namespace Kestrane {

class Image;
class Text;
struct Keystroke;

/// What may be typed. `Pin` takes digits and shows dots.
KESTRANE_ENUM(InputContent, Standard, Integer, Decimal, Pin);

/// One line of editable text. A tap gives it the focus and asks for the soft keyboard, with the whole text selected: what is typed
/// first replaces it, as a player renaming something expects, while a second tap or a caret key keeps it and places the caret.
class InputField : public Selectable {
public:
    Event<std::string> OnValueChanged;
    Event<std::string> OnSubmit;   ///< Return was pressed; `OnEndEdit` follows.
    Event<std::string> OnEndEdit;  ///< The focus is gone: by Return, by Escape (which restores the text), or by a touch elsewhere.

    InputField() : Selectable(1) {}

    void Describe(Fields& fields) override;

    const std::string& GetText() const { return _text; }
    /// Taken as it is: the filter and the limit are for typing.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    void SetPlaceholder(std::string text);
    void SetContentType(InputContent content) { _contentType = content; }
    void SetCharacterLimit(int limit) { _characterLimit = limit; }

    bool IsFocused() const { return _focused; }
    /// The whole text is selected: what is typed or deleted next replaces it.
    bool IsAllSelected() const { return _allSelected; }
    void Focus();
    void Unfocus();

    void Arrange() override;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnTap() override;

private:
    void Update() override;

    void Apply(const Keystroke& stroke);
    void Edit(const Keystroke& stroke);
    void EditSelection(const Keystroke& stroke);
    bool Accepts(const std::u32string& text, char32_t character) const;
    void ShowText();

    std::string _text;
    Ref<Text> _label;
    Ref<Text> _placeholder;
    InputContent _contentType = InputContent::Standard;
    int _characterLimit = 0;  ///< 0 for none.

    bool _focused = false;
    std::string _textBeforeEdit;
    int _caret = 0;      ///< Characters before it.
    float _typedAt = 0;  ///< Unscaled time; the caret blinks from there.
    bool _allSelected = false;
    Color _selectionColor{0.18f, 0.61f, 1, 0.35f};  ///< Laid over the selected text.
    Ref<Image> _caretImage, _selectionImage;
};

}  // namespace Kestrane
