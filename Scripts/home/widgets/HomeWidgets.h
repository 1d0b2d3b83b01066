// Small parts for the home screen's views.
#pragma once

#include "Engine/scene/Tween.h"
#include "Scripts/foundation/controls/HapticToggle.h"

namespace Kestrane {

class Image;
class RectTransform;

/// A bar that fills in whole tiles; any progress at all fills the first.
class SegmentedProgressBar : public Component {
public:
    void Describe(Fields& fields) override;
    void SetProgress(float progress01);

private:
    void OnCreate() override;

    Ref<RectTransform> _trackRect, _fillRect;
    float _tileWidth = 14.048663f;  ///< Canvas units.
    float _lastProgress = 0;
};

/// Shows the first of two objects while on, and the second while off.
class ImageToggle : public Component {
public:
    void Describe(Fields& fields) override { fields("_isActive", _isActive)("_objects", _objects); }
    void DescribeActions(Actions& actions) override {
        actions("SetActive", this, &ImageToggle::SetActive)("Toggle", this, &ImageToggle::Toggle);
    }

    void SetActive(bool value);
    void Toggle() { SetActive(!_isActive); }

private:
    bool _isActive = false;
    std::array<Ref<SceneObject>, 2> _objects;
};

/// Slides a panel between two places, in real time.
class TweenTranslate : public Component {
public:
    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;

    void SetActive(bool value, float delay = 0);
    void Toggle() { SetActive(!_isActive); }

private:
    Ease _ease = Ease::InOutSine;
    float _duration = 0.5f;  ///< Seconds.
    Vec2 _startPosition{0}, _targetPosition{0};
    Tween _sequence;
    bool _isActive = false;
};

/// Holds its targets at the first one's original orientation, whatever their parents do.
class UIRotationFixer : public Component {
public:
    void Describe(Fields& fields) override { fields("_targets", _targets); }

private:
    void OnCreate() override { _fixedRotation = _targets.at(0)->Rotation(); }
    void LateUpdate() override;

    std::vector<Ref<SceneObject>> _targets;
    Quat _fixedRotation;
};

/// A switch whose handle slides. Its optional image pair shows the setting's own picture for on and for off.
class SmoothHapticToggle : public HapticToggle {
public:
    void Describe(Fields& fields) override;
    /// Without the event or the slide.
    void SetValue(bool value);

private:
    struct Look {
        Vec2 handlePosition{0}, fillSize{0};
        Color handleColor;
    };

    void OnCreate() override;
    void OnEnable() override;
    void MoveHandle(bool value, bool animated);

    Ref<Image> _handle, _fill;
    Ref<ImageToggle> _icon;
    float _transitionDuration = 0.15f;  ///< Real seconds.
    bool _handlePositionTransition = true, _handleColorTransition = false;
    Look _on, _off;
    Tween _moving;
};

}  // namespace Kestrane
