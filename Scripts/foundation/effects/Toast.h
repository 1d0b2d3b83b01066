#pragma once

#include "Engine/scene/Tween.h"

namespace Kestrane {

class AudioClipExtended;
class CanvasGroup;
class Text;

/// A short message on a pill, for a tap that cannot be answered just now: it pops in, stays a moment and fades out. A second
/// message replaces the first. Authored active; it hides itself on creation.
class Toast : public Component {
public:
    void Describe(Fields& fields) override;

    void Show(std::string message);

private:
    void OnCreate() override;

    Ref<Text> _label;
    Ref<CanvasGroup> _group;
    Asset<AudioClipExtended> _sound;
    float _showSeconds = 0.2f, _holdSeconds = 1.6f, _hideSeconds = 0.35f;

    Tween _sequence;
};

}  // namespace Kestrane
