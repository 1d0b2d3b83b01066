// Panels that scenes show and hide by events.
#pragma once

#include "Engine/scene/Tween.h"

namespace Kestrane {

class CanvasGroup;
class RectTransform;

/// Switches its content on and off.
class BasicUI : public Component {
public:
    Event<> OnShown, OnHidden;

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;
    /// A panel takes its first state before the screen that drives it acts in its own first frame, which may show it at once.
    int ExecutionOrder() const override { return -10; }

    bool IsShown() const { return _isShown; }
    virtual void Show() { ShowInstant(); }
    virtual void Hide() { HideInstant(); }
    virtual void ShowInstant();
    virtual void HideInstant();

protected:
    void OnFirstFrame() override { _showOnInit ? ShowInstant() : HideInstant(); }
    virtual void InvokeOnShown();
    virtual void InvokeOnHidden();

    Ref<RectTransform> _content;
    bool _isShown = false;

private:
    bool _showOnInit = false;
};

/// Counts as shown from the start of its fade-in, and reports hidden at the end of its fade-out.
class FadingUI : public BasicUI {
public:
    void Describe(Fields& fields) override;

    void Show() override;
    void Hide() override;
    void ShowInstant() override;
    void HideInstant() override;

private:
    Tween FadeTo(float alpha);
    void Snap(bool shown);

    Ref<CanvasGroup> _group;
    float _fadeDuration = 0.3f;  ///< Seconds.
    Ease _fadeEase = Ease::InOutCubic;
};

/// Fills its parent when shown, and lies beside it when hidden.
class SlidingUI : public BasicUI {
public:
    void Describe(Fields& fields) override;

    void Show() override;
    void Hide() override;
    void ShowInstant() override;
    void HideInstant() override;

private:
    Tween SlideTo(Vec2 offset, float duration);
    void Place(Vec2 offset);

    Vec2 _slideDirection{1, 0};                        ///< In sizes of the parent.
    float _showDuration = 0.5f, _hideDuration = 0.5f;  ///< Seconds.
    Ease _showEase = Ease::InOutCubic, _hideEase = Ease::InOutCubic;
    Tween _slideSequence;
};

}  // namespace Kestrane
