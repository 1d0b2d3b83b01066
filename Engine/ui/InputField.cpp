/*
 * Turns keystrokes into edits of one line of text and shows the caret or the selection over its
 * label. While the field has the focus, `Update` passes each stroke to `Apply`, which ends the
 * edit on Return or Escape and hands other keys to `Edit`. The text is kept as UTF-8 but edited as
 * decoded characters, and the caret counts those, so it must stay between 0 and their number.
 * Changes go through `SetText`, which refreshes the label before it tells listeners. `Arrange`
 * then places the caret or the selection from that state.
 */
#include "Engine/ui/InputField.h"

#include "Engine/platform/Input.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/PointerRouter.h"
#include "Engine/ui/Text.h"
#include "Engine/ui/text/Utf8.h"

namespace Kestrane {
namespace {

constexpr float CaretWidth = 4;  ///< Canvas units.
constexpr float BlinkSeconds = 1;

}  // namespace

void InputField::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("text", _text)("label", _label)("placeholder", _placeholder)("contentType", _contentType)("characterLimit", _characterLimit);
    fields("selectionColor", _selectionColor);
    fields("OnValueChanged", OnValueChanged)("OnSubmit", OnSubmit)("OnEndEdit", OnEndEdit);
}

void InputField::OnCreate() {
    _label->SetRich(false);
    // Both images are children of the label, so the rectangles from `CaretAt` can serve as their
    // slots unchanged.
    _selectionImage = &SceneObject::Create("Selection", &_label->Object()).AddComponent<Image>();
    _selectionImage->SetEnabled(false);
    _caretImage = &SceneObject::Create("Caret", &_label->Object()).AddComponent<Image>();
    _caretImage->SetEnabled(false);
    ShowText();
    PointerRouter::OnAnyPress().Subscribe(this, [this](SceneObject* hit) {
        // A press on nothing or on another object ends the edit; one on the field itself is left
        // to `OnTap`.
        if (hit != &Object()) Unfocus();
    });
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    Unfocus();
}

void InputField::SetText(std::string text) {
    // Equal text raises no event, which lets `Edit` end here even when a key only moved the caret.
    if (text == _text) return;
    SetTextWithoutNotify(std::move(text));
    OnValueChanged(_text);
}

void InputField::SetTextWithoutNotify(std::string text) {
    _text = std::move(text);
    // Shorter text may leave the caret past its end, where the next insert or erase would throw.
    _caret = std::min(_caret, int(DecodeUtf8(_text).size()));
    ShowText();
}

void InputField::SetPlaceholder(std::string text) {
    if (_placeholder) _placeholder->SetText(std::move(text));
}

void InputField::ShowText() {
    // One dot for each character, not each byte, so that a caret index means the same place in the
    // label as in the text.
    _label->SetText(_contentType == InputContent::Pin ? EncodeUtf8(std::u32string(DecodeUtf8(_text).size(), U'•')) : _text);
    if (_placeholder) _placeholder->SetEnabled(_text.empty());
}

void InputField::OnTap() {
    if (_focused) {
        // A second tap only drops the selection: the caret stays where it was, and the blink
        // restarts so that it shows at once. `Focus` then returns early.
        _allSelected = false;
        _typedAt = Time::UnscaledNow();
    }
    Focus();
}

void InputField::Focus() {
    // Focusing again must not overwrite `_textBeforeEdit`, or Escape would no longer go back to
    // the start of the edit.
    if (_focused || !IsActiveAndEnabled()) return;
    _focused = true;
    _allSelected = !_text.empty();
    _textBeforeEdit = _text;
    _caret = int(DecodeUtf8(_text).size());
    _typedAt = Time::UnscaledNow();
    Input::SetTextEntry(true);
}

void InputField::Unfocus() {
    // The flag is cleared before the event goes out, so a listener that calls `Unfocus` or
    // disables the field gets no second `OnEndEdit`.
    if (!std::exchange(_focused, false)) return;
    _allSelected = false;
    Input::SetTextEntry(false);
    OnEndEdit(_text);
}

void InputField::Update() {
    for (const Keystroke& stroke : Input::Keystrokes()) {
        // Tested for each stroke, as Return or Escape may end the edit halfway: of "a", Return,
        // "b" in one frame, the "b" is dropped.
        if (_focused) Apply(stroke);
    }
}

void InputField::Apply(const Keystroke& stroke) {
    _typedAt = Time::UnscaledNow();
    if (stroke.key != Key::Return && stroke.key != Key::Escape) return Edit(stroke);
    // Both run before `Unfocus`, so `OnEndEdit` comes last and, after Escape, carries the restored
    // text.
    stroke.key == Key::Return ? OnSubmit(_text) : SetText(_textBeforeEdit);
    Unfocus();
}

void InputField::Edit(const Keystroke& stroke) {
    if (_allSelected) return EditSelection(stroke);
    std::u32string text = DecodeUtf8(_text);
    for (const char32_t character : DecodeUtf8(stroke.text)) {
        // The text is tested as it grows, so the limit also holds within one stroke. With "12" and
        // the caret at 1, typing "5" gives "152" and the caret at 2.
        if (Accepts(text, character)) text.insert(_caret++, 1, character);
    }
    switch (stroke.key) {
        case Key::Backspace:
            if (_caret > 0) text.erase(--_caret, 1);
            break;
        // At the end of the text this erases nothing; Backspace needs its own guard because it
        // steps back first.
        case Key::Delete: text.erase(_caret, 1); break;
        case Key::Left: _caret = std::max(_caret - 1, 0); break;
        case Key::Right: _caret = std::min(_caret + 1, int(text.size())); break;
        case Key::Home: _caret = 0; break;
        case Key::End: _caret = int(text.size()); break;
        default: break;
    }
    SetText(EncodeUtf8(text));
}

// A caret key ends the selection at its side, a deletion empties the field, and typing replaces the text with what it accepts.
// Anything else (a key that types nothing, or only characters that the field refuses) leaves the text selected.
void InputField::EditSelection(const Keystroke& stroke) {
    switch (stroke.key) {
        case Key::Left:
        case Key::Home: _caret = 0; break;
        case Key::Right:
        case Key::End: _caret = int(DecodeUtf8(_text).size()); break;
        case Key::Backspace:
        case Key::Delete:
            _caret = 0;
            SetText({});
            break;
        default: {
            std::u32string typed;
            // `Accepts` looks at the caret, so it must be 0 for the fresh text: "-5" typed over
            // "120" in an Integer field is then accepted whole. The old caret comes back if
            // nothing was accepted.
            const int caret = std::exchange(_caret, 0);
            for (const char32_t character : DecodeUtf8(stroke.text)) {
                if (Accepts(typed, character)) typed.insert(_caret++, 1, character);
            }
            if (typed.empty()) {
                _caret = caret;
                return;
            }
            // Cleared before `SetText`, so that listeners find the selection already gone.
            _allSelected = false;
            SetText(EncodeUtf8(typed));
            return;
        }
    }
    _allSelected = false;
}

// Judges one character at the caret against the text so far. Control characters are refused in
// every content type, and the limit counts characters, not bytes.
bool InputField::Accepts(const std::u32string& text, char32_t character) const {
    if (character < ' ' || character == 0x7F || (_characterLimit > 0 && int(text.size()) >= _characterLimit)) return false;
    if (_contentType == InputContent::Standard) return true;
    // Nothing goes before a leading minus: with "-5" and the caret at 0, a "3" would make "3-5".
    if (_caret == 0 && text.starts_with(U'-')) return false;
    if (character == '-') return _contentType != InputContent::Pin && _caret == 0;
    if (character == '.') return _contentType == InputContent::Decimal && text.find(U'.') == text.npos;
    return character >= '0' && character <= '9';
}

void InputField::Arrange() {
    // There are no images to place until `OnCreate` has run.
    if (!_caretImage) return;
    _selectionImage->SetEnabled(_allSelected);
    // Lit for the first 0.6 of each second since the last key: after a key at 10.0 it shows until
    // 10.6 and again from 11.0.
    _caretImage->SetEnabled(_focused && !_allSelected && Fraction((Time::UnscaledNow() - _typedAt) / BlinkSeconds) < 0.6f);
    if (!_focused) return;
    if (_allSelected) {
        const Rect first = _label->CaretAt(0), last = _label->CaretAt(int(DecodeUtf8(_text).size()));
        _selectionImage->Rectangle().SetSlot(Rect{first.x, first.y, last.x - first.x, first.height});
        _selectionImage->SetColor(_selectionColor);
        return;
    }
    const Rect caret = _label->CaretAt(_caret);
    // Centred on the caret's place, so the bar reaches equally far to both sides of it.
    _caretImage->Rectangle().SetSlot(Aligned(caret, {CaretWidth, caret.height}, Vec2(0.5f)));
    _caretImage->SetColor(_label->GetColor());
}

}  // namespace Kestrane
