#pragma once

#include "Engine/scene/Tween.h"

namespace Kestrane {

class Text;

/// A short hint that fades in, drifts and fades out. Authored active; it hides itself on creation.
class FlyingFeedbackText : public Component {
public:
    void Describe(Fields& fields) override;

    /// The caller may put the returned sequence into its own.
    Tween Show(std::string hint);

private:
    void OnCreate() override;

    Ref<Text> _text;
    float _showDuration = 0.25f, _hintDuration = 2, _hideDuration = 0.5f;  ///< Seconds.
    float _moveOffset = -10;                                               ///< Canvas units, upwards.

    Tween _sequence;
    float _initialPositionY = 0;
};

}  // namespace Kestrane
