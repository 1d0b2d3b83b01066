#pragma once

#include "Engine/scene/Tween.h"
#include "Scripts/foundation/types/CurrencyType.h"

namespace Kestrane {

class CurrenciesManager;
class Currency;
class PrefsInt;
class RectTransform;
class Text;

/// A number that counts to its new value, from the one on screen, while its icon bounces.
class CountingLabel : public Component {
public:
    void Describe(Fields& fields) override;
    void SetText(int value, bool animated);

protected:
    /// What bounces when the number changes.
    SceneObject* Icon() const { return _icon.Get(); }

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

/// Shows a balance of money or gems, behind by what is still flying to it, and lends its icon to the rewards while it is shown.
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

/// Shows a balance of money or gems in compact form, at once, on a screen that covers the top bar, and lends its icon to the
/// rewards that fly in while it is shown.
class CurrencyLabel : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override { services(_currencies); }
    /// Counts to `value` from the value before it.
    void SetText(int value);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Show(int value);
    Currency& Balance() const;

    Ref<Text> _label;
    Ref<RectTransform> _icon;
    CurrencyType _currency = CurrencyType::Money;  ///< Money or gems.
    Ref<CurrenciesManager> _currencies;
    int _value = 0;
    Tween _counting, _punch;
};

}  // namespace Kestrane
