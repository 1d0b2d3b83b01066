// The small pieces that the map, the home button and the result screen share.
#pragma once

#include "Engine/scene/Template.h"
#include "Engine/scene/Tween.h"
#include "Scripts/foundation/audio/AudioClipExtended.h"

namespace Kestrane {

class Animator;
class RectTransform;
class Text;

/// One heart. Its animator has the switch "Broken" and the states "Break" and "Mend".
class VictoryPathHeart : public Component {
public:
    void Describe(Fields& fields) override;

    void SetBroken(bool broken, bool animated);
    bool ShowRays() const { return _showRays; }
    void SetShowRays(bool value);

private:
    void OnCreate() override;
    void OnEnable() override;
    void UpdateRays();

    Ref<Animator> _animator;
    Ref<SceneObject> _rays;  ///< Behind a whole heart.
    Asset<AudioClipExtended> _breakSound;
    bool _showRays = false;
    bool _broken = false;
};

/// A row of hearts, as many as the most a player can hold.
class VictoryPathHeartsRow : public Component {
public:
    void Describe(Fields& fields) override;

    /// Hearts from `filled` on are broken.
    void Set(int filled, int max, bool animated);
    RectTransform* GetHeartTransform(int index) const;

private:
    std::vector<Ref<VictoryPathHeart>> _hearts;
    Prefab<VictoryPathHeart> _heartTemplate;
    float _heartScale = 1;
};

/// A checkpoint's cell, which fills from the bottom as the wins to it come in.
class VictoryPathProgressStep : public Component {
public:
    static constexpr float FillSeconds = 0.4f;

    void Describe(Fields& fields) override;

    void SetNumber(int number);
    void SetFill(float amount);  ///< At once.
    void FillTo(float amount);
    void ApplyFill(float amount);
    float Fill() const { return _amount; }

private:
    Ref<Text> _numberLabel;
    Ref<RectTransform> _fillMask, _fill;
    float _amount = 0;
    Tween _fillTween;
};

/// Starts a decorative animation at a random point, so that a row of them does not move in step.
class RandomAnimationStart : public Component {
private:
    void OnEnable() override;
};

}  // namespace Kestrane
