/*
 * Keeps numbers on screen in step with balances and stored values. CurrencyUI and PrefsIntLabel
 * subscribe while enabled and pass changes to CountingLabel, which counts and bounces the icon.
 * CurrencyLabel does its own counting and follows the full balance, not the display value that
 * CurrencyUI shows.
 */
#include "Scripts/progression/currencies/BalanceLabels.h"

#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "Scripts/foundation/helpers/Extensions.h"
#include "Scripts/foundation/text/FormatHelper.h"
#include "Scripts/match/rating/PrefsInt.h"
#include "Scripts/progression/currencies/CurrenciesManager.h"

namespace Kestrane {

void CountingLabel::Describe(Fields& fields) {
    fields("text", _text)("icon", _icon)("textDuration", _textDuration)("textEase", _textEase)("punchScale", _punchScale)("punchDuration",
                                                                                                                          _punchDuration);
}

void CountingLabel::Show(int value) {
    _shown = value;
    _text->SetText(FormatHelper::FormatNumber(value, 2));
}

// The count starts from the number on screen: one from 100 to 200, interrupted at 150 by 300, goes
// on from 150. The old punch is completed, not killed, so that the icon is back at rest before the
// next. The first value has nothing to count from and is shown at once.
void CountingLabel::SetText(int value, bool animated) {
    _counting.Kill();
    _punch.Complete();
    if (!animated || !_shown) return Show(value);
    _punch = Tween::PunchScale(_icon, _punchScale, _punchDuration);
    _counting = Tween::Value(this, *_shown, value, _textDuration, [this](int step) { Show(step); }).SetEase(_textEase);
}

void CurrencyUI::Describe(Fields& fields) {
    CountingLabel::Describe(fields);
    fields("currency", _currency);
}

void CurrencyUI::OnEnable() {
    SetText(_currency->DisplayValue(), false);
    _currency->OnDisplayValueChanged.Subscribe(this, &CurrencyUI::SetText);
    _currency->SetIconRectTransform(&RectTransform::Of(*Icon()));
}

void CurrencyUI::OnDisable() {
    if (!_currency) return;
    _currency->OnDisplayValueChanged.Unsubscribe(this);
    if (Icon()) _currency->ReleaseIconRectTransform(&RectTransform::Of(*Icon()));
}

void PrefsIntLabel::Describe(Fields& fields) {
    CountingLabel::Describe(fields);
    fields("_prefsInt", _prefsInt);
}

void PrefsIntLabel::OnEnable() {
    Follow(_prefsInt->DisplayValue());
    _prefsInt->OnDisplayUpdated.Subscribe(this, &PrefsIntLabel::Follow);
}

void PrefsIntLabel::OnDisable() { _prefsInt->OnDisplayUpdated.Unsubscribe(this); }

// The last value outlives a disable, so a label hidden at 120 and shown again at 150 counts up,
// while an unchanged value causes no bounce.
void PrefsIntLabel::Follow(int value) {
    if (std::exchange(_value, value) != value) SetText(value, true);
}

void CurrencyLabel::Describe(Fields& fields) { fields("_label", _label)("_icon", _icon)("_currency", _currency); }

Currency& CurrencyLabel::Balance() const { return _currencies->GetCurrency(_currency); }

void CurrencyLabel::OnEnable() {
    _value = Balance().Value();
    Show(_value);
    Balance().OnValueChanged.Subscribe(this, [this](int value, bool) { SetText(value); });
    Balance().SetIconRectTransform(_icon);
}

void CurrencyLabel::OnDisable() {
    _counting.Kill();
    if (!_currencies) return;
    Balance().OnValueChanged.Unsubscribe(this);
    Balance().ReleaseIconRectTransform(_icon.Get());
}

void CurrencyLabel::Show(int value) { _label->SetText(Extensions::FormatIdleNumber(value)); }

// Counts from the last target, not from the number on screen: a change to 300 during a count from
// 100 to 200 restarts at 200.
void CurrencyLabel::SetText(int value) {
    constexpr float CountSeconds = 1, PunchSeconds = 0.5f, Punch = 0.1f;
    _counting.Kill();
    _punch.Complete();
    Show(value);
    _counting = Tween::Value(this, _value, value, CountSeconds, [this](int step) { Show(step); }).SetEase(Ease::InOutSine);
    _punch = Tween::PunchScale(_label, Punch, PunchSeconds);
    _value = value;
}

}  // namespace Kestrane
