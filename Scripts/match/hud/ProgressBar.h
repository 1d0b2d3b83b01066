#pragma once

#include "Engine/scene/Tween.h"

namespace Kestrane {

class Image;
class Sprite;
class Text;

/// One side's health bar, with its name, flag and portrait. A trail shows what was just lost or gained.
class ProgressBar : public Component {
public:
    void Describe(Fields& fields) override;

    void SetValue(int value, int maxValue, bool animate);
    void SetName(std::string name);
    void SetFlag(const Asset<Sprite>& flag);
    void SetAvatar(const Asset<Sprite>& picture);  ///< A missing one leaves the last.

private:
    void SetValueText(int value);

    Ref<Image> _fillRect, _fillEffectRect, _flagImage, _avatarImage;
    Ref<Text> _valueText, _nameText;
    Color _damageColor, _boostColor;

    Tween _effectTween;
    float _lastWidth = 1;
    int _displayedValue = 0;
};

}  // namespace Kestrane
