#pragma once

#include <optional>
#include <vector>

#include "Engine/scene/ObjectPool.h"
#include "Engine/scene/Scenes.h"
#include "Engine/scene/Template.h"
#include "Engine/scene/Tween.h"

namespace Kestrane {

class Camera;
class Text;

/// A number or a word that pops up in the world and fades. Its template turns it to the camera.
class CombatText : public Component {
public:
    Event<> OnReleased;

    void Describe(Fields& fields) override;
    void SetData(Vec3 position, std::string text, bool animateUp);
    /// The box of its letters on the screen this frame, after this frame's rise; none while it is behind the camera. Boxes are pixels
    /// from the bottom left.
    std::optional<Rect> Letters(const Camera& camera) const;
    /// The box lowered so that it stands under the hit banner.
    Rect UnderBanner(const Camera& camera, Rect box) const;
    /// Moves it by `shift` pixels on the screen, at the same depth.
    void MoveOnScreen(const Camera& camera, Vec2 shift);
    /// Kept between two texts' letters, in pixels.
    float Gap(const Camera& camera) const;

protected:
    void OnCreate() override { _scale = Object().LocalScale().x; }

private:
    float _fadeInDuration = 0.5f;  ///< Scaled seconds, as are the next two.
    float _delay = 0;              ///< How long a text that does not rise stays.
    float _fadeOutDuration = 0.5f;
    float _floatDistance = 1;  ///< Metres.
    Ref<Text> _text;
    float _bannerBottom = 0;  ///< Share of the screen's height, from its top, that the hit banner takes; 0 for none.
    float _gap = 0;           ///< Kept between two texts' letters, as a share of the screen's height.

    float _scale = 1;
    Tween _sequence;
};

class CombatTextManager : public Component, public Counted<CombatTextManager> {
public:
    CombatTextManager();
    void Describe(Fields& fields) override { fields("_template", _template); }

    /// Does nothing in a scene without a manager. A text that pops up where another just did goes beside it, so that two hits of
    /// one shot (the opponent's and a barrel's) read as two numbers; through whatever camera shows them, each frame, the texts keep
    /// apart and under the hit banner, and a row of them stays inside the screen's safe area in the order it stands in (`LateUpdate`).
    static void Show(Vec3 position, std::string text, bool animateUp);

protected:
    void LateUpdate() override;

private:
    struct Shown {
        Vec3 position;
        float time;
    };

    Ref<CombatText> CreateText();
    Vec3 ClearOfRecent(Vec3 position);

    Prefab<CombatText> _template;
    ObjectPool<Ref<CombatText>> _pool;
    std::vector<Shown> _recent;
    std::vector<Ref<CombatText>> _showing;  ///< In the order they popped up.
};

}  // namespace Kestrane
