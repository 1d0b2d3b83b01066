#pragma once

#include "Engine/core/Format.h"
#include "Engine/ui/Text.h"

namespace Kestrane {

/// A label with the pattern that its values are written in. In a template: `{"Text": "Label", "Format": "LEVEL {0}"}`.
class FormattedText {
public:
    void Describe(Fields& fields) { fields("Text", _text)("Format", _format); }

    template <class... Args>
    void SetText(const Args&... values) const {
        _text->SetText(Format(_format, values...));
    }

    Text& Label() const { return *_text; }
    explicit operator bool() const { return bool(_text); }

private:
    Ref<Text> _text;
    std::string _format = "{0}";
};

}  // namespace Kestrane
