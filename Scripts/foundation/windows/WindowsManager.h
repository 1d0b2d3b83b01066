#pragma once

#include "Scripts/foundation/windows/Transition.h"

namespace Kestrane {

namespace Panels {

/// A fade that also scales and slides, and that the back key can close.
class Window : public Fade {
public:
    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;

    bool CloseOnBackPressed() const { return _closeOnBackPressed; }
    void HideBack() { TurnOff(false); }

protected:
    void OnTurnOn() override;
    void OnTurnOff() override;
    void OnTimeUpdate(float alpha) override;

private:
    struct RestingPlace {
        Vec3 scale;
        Vec2 position;
    };

    bool _closeOnBackPressed = false;
    bool _scale = false, _differentScaleOnClosing = false;
    Vec2 _closedScaleRatio{1}, _closingScaleRatio{1};
    bool _shift = false, _differentShiftOnClosing = false;  ///< A different shift leaves by the side opposite to its entry.
    Vec2 _closedShift{0};                                   ///< Canvas units.
    std::optional<RestingPlace> _base;
};

}  // namespace Panels

/// The open windows, of which the back key closes the latest.
class WindowsManager {
public:
    static void Add(Panels::Window& window);
    static void Remove(Panels::Window& window);
    /// Does nothing when the latest window does not close on the back key.
    static void CloseLastWindow();
};

class WindowsManagerListener : public Component {
public:
    Event<> OnEscapePressedEvent;

private:
    void Update() override;
};

}  // namespace Kestrane
