// Small components that size and place rectangles.
#pragma once

#include "Engine/core/Ease.h"
#include "Engine/scene/Component.h"

namespace Kestrane {

KESTRANE_ENUM(ScreenMatchMode, MatchWidth, MatchHeight, Expand, Shrink);

/// Scales a panel designed for one resolution so that it still covers its parent exactly.
class RectTransformScaler : public Component {
public:
    void Describe(Fields& fields) override { fields("ReferenceResolution", _referenceResolution)("ScreenMode", _screenMode); }
    void HandleScale();

private:
    void OnEnable() override;
    void OnDisable() override;
    float ScaleFor(Vec2 size) const;
    void SetScale(float scale);

    Vec2 _referenceResolution{1920, 1080};
    ScreenMatchMode _screenMode = ScreenMatchMode::MatchWidth;
};

/// Sizes the cells of the grid beside it so that its columns fill the width.
class ResponsiveGridFixedColumns : public Component {
public:
    void Describe(Fields& fields) override { fields("_squareCells", _squareCells); }
    void Apply();

private:
    void OnCreate() override;
    void OnEnable() override { Apply(); }

    bool _squareCells = true;
};

/// Fits a panel whose parent covers the whole screen to the safe area, once.
class SafeAreaFitter : public Component {
    void OnCreate() override;
};

/// Marks an object whose layout changes at run time.
class DynamicLayoutHelper : public Component {};

/// Wanders about its resting place.
class OrbitalRotation2D : public Component {
public:
    void Describe(Fields& fields) override { fields("_time", _time)("_delay", _delay)("_magnitude", _magnitude)("_ease", _ease); }

private:
    void OnCreate() override;
    void OnEnable() override { _wobbling = StartRoutine(Wobble()); }
    void OnDisable() override { _wobbling.Stop(); }
    Routine Wobble();

    float _time = 1, _delay = 0.1f;  ///< Real seconds of a move, and of the rest after it.
    float _magnitude = 1;            ///< Canvas units.
    Ease _ease = Ease::OutQuad;
    Vec2 _origin{0};
    RoutineHandle _wobbling;
};

}  // namespace Kestrane
