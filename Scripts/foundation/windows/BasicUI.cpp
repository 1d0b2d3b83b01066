/*
 * Implements three ways to show and hide a panel: switching, fading and sliding. They report
 * through `InvokeOnShown` and `InvokeOnHidden`, which set `_isShown` before raising the event, so
 * listeners see the new state. The animated kinds cancel their running tween before starting
 * another, so a hide overtaken by a show does not report hidden.
 */
#include "Scripts/foundation/windows/BasicUI.h"

#include "Engine/ui/CanvasGroup.h"
#include "Engine/ui/UITween.h"

namespace Kestrane {

void BasicUI::Describe(Fields& fields) { fields("content", _content)("showOnInit", _showOnInit)("OnShown", OnShown)("OnHidden", OnHidden); }

void BasicUI::DescribeActions(Actions& actions) {
    // Pointers to virtual methods call the override, so fading and sliding panels need no bindings
    // of their own.
    actions("Show", this, &BasicUI::Show)("Hide", this, &BasicUI::Hide);
    actions("ShowInstant", this, &BasicUI::ShowInstant)("HideInstant", this, &BasicUI::HideInstant);
}

void BasicUI::ShowInstant() {
    _content->Object().SetActive(true);
    InvokeOnShown();
}

void BasicUI::HideInstant() {
    _content->Object().SetActive(false);
    InvokeOnHidden();
}

void BasicUI::InvokeOnShown() {
    _isShown = true;
    OnShown();
}

void BasicUI::InvokeOnHidden() {
    _isShown = false;
    OnHidden();
}

void FadingUI::Describe(Fields& fields) {
    BasicUI::Describe(fields);
    fields("group", _group)("fadeDuration", _fadeDuration)("fadeEase", _fadeEase);
}

Tween FadingUI::FadeTo(float alpha) {
    Tween::KillAll(_group);
    return UITween::Fade(*_group, alpha, _fadeDuration).SetEase(_fadeEase).LinkTo(this);
}

void FadingUI::Show() {
    if (IsShown()) return;
    _group->Object().SetActive(true);
    FadeTo(1);
    InvokeOnShown();
}

void FadingUI::Hide() {
    // The flag falls at once, so a second call does nothing and a `Show` during the fade is
    // accepted. The content stays active until the fade ends, or it would vanish at once.
    if (std::exchange(_isShown, false)) FadeTo(0).OnComplete([this] { BasicUI::HideInstant(); });
}

void FadingUI::Snap(bool shown) {
    _group->Object().SetActive(shown);
    _group->SetAlpha(shown ? 1 : 0);
}

void FadingUI::ShowInstant() {
    Snap(true);
    InvokeOnShown();
}

void FadingUI::HideInstant() {
    Snap(false);
    InvokeOnHidden();
}

void SlidingUI::Describe(Fields& fields) {
    BasicUI::Describe(fields);
    fields("slideDirection", _slideDirection)("showDuration", _showDuration)("hideDuration", _hideDuration);
    fields("showEase", _showEase)("hideEase", _hideEase);
}

// An offset of (1, 0) gives anchors from (1, 0) to (2, 1), one parent's width to the right.
void SlidingUI::Place(Vec2 offset) { _content->SetAnchors(offset, offset + 1.0f); }

Tween SlidingUI::SlideTo(Vec2 offset, float duration) {
    _slideSequence.Kill();
    // Starting from the present anchors avoids a jump when the panel turns back midway, though it
    // still takes the full duration.
    return _slideSequence = Tween::Value(this, _content->AnchorMin(), offset, duration, [this](Vec2 now) { Place(now); });
}

void SlidingUI::Show() {
    _content->Object().SetActive(true);
    SlideTo({0, 0}, _showDuration).SetEase(_showEase);
    InvokeOnShown();
}

void SlidingUI::Hide() {
    // The panel counts as shown until the slide ends, and its object stays active afterwards.
    SlideTo(_slideDirection, _hideDuration).SetEase(_hideEase).OnComplete([this] { InvokeOnHidden(); });
}

void SlidingUI::ShowInstant() {
    _slideSequence.Kill();
    Place({0, 0});
    BasicUI::ShowInstant();
}

void SlidingUI::HideInstant() {
    _slideSequence.Kill();
    BasicUI::HideInstant();
    // The next `Show` starts from the present anchors, so this lets it slide in from the side.
    Place(_slideDirection);
}

}  // namespace Kestrane
