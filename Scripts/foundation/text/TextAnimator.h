#pragma once

#include "Engine/scene/Tween.h"

namespace Kestrane {

class Text;

/// Pops a label's characters in or out, one after another.
class TextAnimator : public Tracked {
public:
    void Describe(Fields& fields);

    Tween ShowText(std::string text);
    /// Empties the label at the end.
    Tween HideText();
    /// Stops, and empties the label.
    void ResetText();

    Text& Label() const { return *_text; }

private:
    struct Motion {
        float textDuration;  ///< Seconds until the last character starts.
        Ease charEase;
        float charDuration = 0.25f;  ///< Seconds.
    };

    Tween Animate(const Motion& motion, float toScale);

    Ref<Text> _text;
    float _animationDelay = 0;  ///< The least seconds that an animation lasts; it does not hold the characters back.
    Motion _show{1, Ease::OutBack}, _hide{0.5f, Ease::InBack};
    Tween _textSequence;
};

}  // namespace Kestrane
