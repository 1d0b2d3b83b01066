#pragma once

#include "Engine/scene/Tween.h"

namespace Kestrane {

class AudioClipExtended;
class Button;
class Image;
class NotificationDisplay;
class Text;

KESTRANE_ENUM(ButtonState, Selected, Unselected, Locked);

/// A page's button in the tab bar, with its selected, unselected and locked looks.
class TabButton : public Component {
public:
    void Describe(Fields& fields) override;

    Button& GetButton() const { return *_button; }
    NotificationDisplay* Badge() const { return _notificationDisplay.Get(); }

    void SetSelected(bool on, bool instant) { SetSelected(on ? ButtonState::Selected : ButtonState::Unselected, instant); }
    void SetSelected(ButtonState state, bool instant);
    /// Shakes its head: the page cannot be opened.
    void NegativeFeedback();
    /// Gives under an item that has flown into it.
    void PlayGearCollectAnimation();

private:
    struct Look {
        Vec3 scale{1}, iconScale{1};
        Color iconColor, titleColor;
    };

    void OnCreate() override;

    Ref<Button> _button;
    Ref<NotificationDisplay> _notificationDisplay;
    Ref<Image> _upperBorder, _selector, _icon;
    Ref<Text> _title;
    Ref<SceneObject> _scaleModel;
    Ref<SceneObject> _innerModel;  ///< Inside the scaled one, and scaled back so that it keeps its size.
    Color _upperBorderDeselectColor, _upperBorderSelectColor;
    float _iconHeightOnFocus = 0, _iconHeightOnUnfocus = 0;  ///< Canvas units.
    Look _selected{.scale{1.1f, 1.25f, 1.1f}}, _unselected, _locked{.scale{0.9f, 1, 1}};
    bool _isLocked = false;
    Asset<AudioClipExtended> _negativeSfx;
    Vec3 _punchScale{-0.1f};
    Vec3 _punchRotation{0, 0, 10};  ///< Degrees.
    float _punchDuration = 1;       ///< Seconds.
    int _punchElastic = 5;          ///< Swings a second.
    Vec3 _gearCollectPunchScale{0, -0.1f, 0};
    float _gearCollectPunchDuration = 0.5f;  ///< Seconds.

    Tween _selectionSequence, _punchSequence;
};

}  // namespace Kestrane
