#pragma once

#include "Engine/scene/ObjectPool.h"
#include "Engine/scene/Scenes.h"
#include "Engine/scene/Template.h"
#include "Engine/scene/Tween.h"

namespace Kestrane {

class Text;

/// A number or a word that pops up in the world and fades. Its template turns it to the camera.
class CombatText : public Component {
public:
    Event<> OnReleased;

    void Describe(Fields& fields) override;
    void SetData(Vec3 position, std::string text, bool animateUp);

protected:
    void OnCreate() override { _scale = Object().LocalScale().x; }

private:
    float _fadeInDuration = 0.5f;  ///< Scaled seconds, as are the next two.
    float _delay = 0;              ///< How long a text that does not rise stays.
    float _fadeOutDuration = 0.5f;
    float _floatDistance = 1;  ///< Metres.
    Ref<Text> _text;

    float _scale = 1;
    Tween _sequence;
};

class CombatTextManager : public Component, public Counted<CombatTextManager> {
public:
    CombatTextManager();
    void Describe(Fields& fields) override { fields("_template", _template); }

    /// Does nothing in a scene without a manager. A text that pops up where another just did goes beside it, so that two hits of
    /// one shot (the opponent's and a barrel's) read as two numbers.
    static void Show(Vec3 position, std::string text, bool animateUp);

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
};

}  // namespace Kestrane
