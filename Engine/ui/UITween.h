#pragma once

#include "Engine/scene/Tween.h"

namespace Kestrane {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class ScrollView;
class Text;

/// Tween shortcuts for the interface: `UITween::Fade(*_group, 0, 0.3f).SetEase(Ease::InCubic)`. Each starts from the value found when
/// it starts, and is owned by the component that it changes, so `Tween::KillAll(_group)` ends that component's tweens.
namespace UITween {

Tween Fade(CanvasGroup& group, float alpha, float duration);
Tween Fade(Graphic& graphic, float alpha, float duration);
Tween Tint(Graphic& graphic, Color color, float duration);
Tween Fill(Image& image, float amount, float duration);
Tween CharacterScale(Text& text, int character, float scale, float duration);
Tween ScrollVertically(ScrollView& view, float normalizedPosition, float duration);

Tween AnchoredPosition(RectTransform& rectangle, Vec2 position, float duration);
Tween AnchoredX(RectTransform& rectangle, float x, float duration);
Tween AnchoredY(RectTransform& rectangle, float y, float duration);
Tween AnchorMin(RectTransform& rectangle, Vec2 anchor, float duration);
Tween AnchorMax(RectTransform& rectangle, Vec2 anchor, float duration);
/// Both anchors together, so the rectangle never changes size on the way when it only slides.
Tween Anchors(RectTransform& rectangle, Vec2 min, Vec2 max, float duration);
Tween Size(RectTransform& rectangle, Vec2 size, float duration);
Tween Width(RectTransform& rectangle, float width, float duration);
Tween Height(RectTransform& rectangle, float height, float duration);

}  // namespace UITween

}  // namespace Kestrane
