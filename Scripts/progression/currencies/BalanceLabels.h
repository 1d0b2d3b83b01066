#pragma once

#include "Engine/scene/Tween.h"

namespace Kestrane {

class Currency;
class PrefsCurrency;
class PrefsInt;
class RectTransform;
class Text;

/// A number that counts to its new value, from the one on screen, while its icon bounces.
class CountingLabel : public Component {
public:
    void Describe(Fields& fields) override;
    void SetText(int value, bool animated);

private:
    void Show(int value);

    Ref<Text> _text;
    Ref<SceneObject> _icon;
    float _textDuration = 1, _punchDuration = 0.5f;  ///< Seconds.
    Ease _textEase = Ease::OutCubic;
    Vec3 _punchScale{0.1f};
    std::optional<int> _shown;
    Tween _counting, _punch;
};

/// Shows a balance of money or gems.
class CurrencyUI : public CountingLabel {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Currency> _currency;
};

/// Shows a stored number, such as the trophies. What changed while it was hidden is counted up when it comes back.
class PrefsIntLabel : public CountingLabel {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Follow(int value);

    Asset<PrefsInt> _prefsInt;
    std::optional<int> _value;
};

/// Shows a `PrefsCurrency` in compact form, and lends it an icon for its rewards to fly to.
class CurrencyLabel : public Component {
public:
    void Describe(Fields& fields) override;
    /// Counts to `value` from the value before it.
    void SetText(int value);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Show(int value);

    Ref<Text> _label;
    Ref<RectTransform> _icon;
    Asset<PrefsCurrency> _currency;
    int _value = 0;
    Tween _counting, _punch;
};

}  // namespace Kestrane
