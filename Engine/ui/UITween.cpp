/*
 * Builds tweens that change one component each. Most hand a getter and setter of the component to
 * `Tween::Property`; for a single axis, a single character or both anchors at once, lambdas go to
 * `Tween::To` instead. Those lambdas hold the component by reference, so they must not run after
 * it is destroyed.
 */
#include "Engine/ui/UITween.h"

#include "Engine/ui/CanvasGroup.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/ScrollView.h"
#include "Engine/ui/Text.h"

namespace Kestrane::UITween {
namespace {

// `axis` indexes the position: 0 is x, 1 is y.
Tween AnchoredAxis(RectTransform& rectangle, int axis, float to, float duration) {
    const auto get = [&rectangle, axis] { return rectangle.AnchoredPosition()[axis]; };
    const auto set = [&rectangle, axis](float value) {
        // Reading the position afresh on each call keeps what another tween did to the other axis:
        // if y has moved to 40 meanwhile, setting x to 25 gives (25, 40).
        Vec2 position = rectangle.AnchoredPosition();
        position[axis] = value;
        rectangle.SetAnchoredPosition(position);
    };
    return Tween::To(rectangle, get, set, to, duration);
}

}  // namespace

Tween Fade(CanvasGroup& group, float alpha, float duration) {
    return Tween::Property(&group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, duration);
}

Tween Fade(Graphic& graphic, float alpha, float duration) {
    return Tween::Property(&graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, duration);
}

// Tweens the whole colour, alpha included, so `color` must carry the present alpha to leave it
// unchanged.
Tween Tint(Graphic& graphic, Color color, float duration) {
    return Tween::Property(&graphic, &Graphic::GetColor, &Graphic::SetColor, color, duration);
}

Tween Fill(Image& image, float amount, float duration) {
    return Tween::Property(&image, &Image::FillAmount, &Image::SetFillAmount, amount, duration);
}

// The index is captured once and not checked here, so it has to suit the text for as long as the
// tween runs.
Tween CharacterScale(Text& text, int character, float scale, float duration) {
    const auto get = [&text, character] { return text.CharacterScale(character); };
    const auto set = [&text, character](float value) { text.SetCharacterScale(character, value); };
    return Tween::To(text, get, set, scale, duration);
}

Tween ScrollVertically(ScrollView& view, float normalizedPosition, float duration) {
    return Tween::Property(&view, &ScrollView::VerticalNormalizedPosition, &ScrollView::SetVerticalNormalizedPosition, normalizedPosition,
                           duration);
}

// Writes both coordinates, so it competes with `AnchoredX` or `AnchoredY` running on the same
// rectangle.
Tween AnchoredPosition(RectTransform& rectangle, Vec2 position, float duration) {
    return Tween::Property(&rectangle, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, position, duration);
}

Tween AnchoredX(RectTransform& rectangle, float x, float duration) { return AnchoredAxis(rectangle, 0, x, duration); }
Tween AnchoredY(RectTransform& rectangle, float y, float duration) { return AnchoredAxis(rectangle, 1, y, duration); }

// Moving one anchor by itself changes the span between the two; `Anchors` moves both in step.
Tween AnchorMin(RectTransform& rectangle, Vec2 anchor, float duration) {
    return Tween::Property(&rectangle, &RectTransform::AnchorMin, &RectTransform::SetAnchorMin, anchor, duration);
}

Tween AnchorMax(RectTransform& rectangle, Vec2 anchor, float duration) {
    return Tween::Property(&rectangle, &RectTransform::AnchorMax, &RectTransform::SetAnchorMax, anchor, duration);
}

Tween Anchors(RectTransform& rectangle, Vec2 min, Vec2 max, float duration) {
    // One value carries the minimum in x and y and the maximum in z and w, so both advance by the
    // same fraction: half of the way from (0, 0, 1, 1) to (1, 0, 2, 1) is (0.5, 0, 1.5, 1), still
    // one wide.
    const auto get = [&rectangle] { return Vec4(rectangle.AnchorMin(), rectangle.AnchorMax()); };
    const auto set = [&rectangle](Vec4 anchors) { rectangle.SetAnchors({anchors.x, anchors.y}, {anchors.z, anchors.w}); };
    return Tween::To(rectangle, get, set, Vec4(min, max), duration);
}

Tween Size(RectTransform& rectangle, Vec2 size, float duration) {
    return Tween::Property(&rectangle, &RectTransform::Size, &RectTransform::SetSize, size, duration);
}

// Can run beside `Height`, but not beside `Size`, which writes the width as well.
Tween Width(RectTransform& rectangle, float width, float duration) {
    return Tween::Property(&rectangle, &RectTransform::Width, &RectTransform::SetWidth, width, duration);
}

Tween Height(RectTransform& rectangle, float height, float duration) {
    return Tween::Property(&rectangle, &RectTransform::Height, &RectTransform::SetHeight, height, duration);
}

}  // namespace Kestrane::UITween
