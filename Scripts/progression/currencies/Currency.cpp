/*
 * Holds one saved balance, tells listeners of its changes and sends reward icons flying to it.
 * Changes go through SetValue, which stores and announces them. A reward can be added at once but
 * held back from the displayed value until its icons land: AddForRewardAnimation holds it and
 * ReleaseDisplay lets it go.
 */
#include "Scripts/progression/currencies/Currency.h"

#include "Engine/core/Format.h"
#include "Engine/core/Log.h"
#include "Engine/ui/RectTransform.h"

#include "Scripts/foundation/analytics/QVKAnalyticsHelper.h"
#include "Scripts/foundation/ports/IWeeklyMissionProgress.h"
#include "Scripts/foundation/storage/LocalStorage.h"
#include "Scripts/foundation/widgets/ResourceUIAnimator.h"

namespace Kestrane {

void Currency::Describe(Fields& fields) {
    fields("uiAnimator", _uiAnimator)("saveKey", _saveKey)("currencyType", _currencyType)("arenaRewardScale", _arenaRewardScale);
}

void Currency::OnCreate() {
    int stored = LocalStorage::GetInt(_saveKey);
    if (stored < 0) {
        // Nothing spends more than there is, so only a damaged save holds less than nothing.
        Log::Warning(Format("[Currency] '{0}' held {1}, which no play leaves, and starts again from 0.", _saveKey, stored));
        stored = 0;
    }
    SetValue(stored, false);
}

// The value is stored before the events go out, so a listener that reads the balance gets the new
// one.
void Currency::SetValue(int value, bool animated) {
    const int shown = DisplayValue();
    _value = value;
    LocalStorage::SetInt(_saveKey, value);
    OnValueChanged(_value, animated);
    if (DisplayValue() != shown) OnDisplayValueChanged(DisplayValue(), animated);
}

// The sum is made in double and then clamped, as two ints could overflow: 2147483600 plus 100
// stops at 2147483647.
void Currency::Add(int value, const std::string& source) {
    SetValue(SaturateToInt(double(_value) + value), true);
    QVKAnalyticsHelper::Instance()->SendCurrencyTransaction(source, value, _value, EnumName(_currencyType));
    if (value < 0 && _currencyType == CurrencyType::Money && _weeklyMissions) {
        _weeklyMissions->ReportProgress(WeeklyMissionGoalType::SpendCash, SaturateToInt(-double(value)));
    }
}

// The hold is raised before Add, so that listeners told of the change do not see the reward yet:
// with 100 shown and 50 added, the display stays at 100.
void Currency::AddForRewardAnimation(int value, const std::string& source) {
    _heldDisplayAmount = SaturateToInt(double(_heldDisplayAmount) + value);
    Add(value, source);
}

void Currency::ReleaseDisplay(int value, bool animated) {
    _heldDisplayAmount = std::max(_heldDisplayAmount - value, 0);
    OnDisplayValueChanged(DisplayValue(), animated);
}

// Adds nothing to the balance, only ends a hold. Both landing and a kill call `release`; its
// copies share one flag, so the amount is let go once and another reward's hold stays untouched.
Tween Currency::PlayRewardAnimation(Vec2 screenPosition, int value, SceneObject* customTarget) {
    const auto release = [this, value, released = std::make_shared<bool>(false)] {
        if (!std::exchange(*released, true)) ReleaseDisplay(value, true);
    };
    return _uiAnimator->FlyResourcesFrom(screenPosition, value, release, FlightTarget(customTarget)).OnKill(this, release);
}

Tween Currency::AddAnimated(Vec2 screenPosition, int value, const std::string& source, Tween::Callback onApplied,
                            SceneObject* customTarget) {
    const auto apply = [=, this] {
        Add(value, source);
        if (onApplied) onApplied();
    };
    return _uiAnimator->FlyResourcesFrom(screenPosition, value, apply, FlightTarget(customTarget)).LinkTo(this);
}

// Searches from the newest icon back, so a covering screen's icon wins and the one beneath takes
// over when it is hidden or released.
RectTransform* Currency::IconRectTransform() const {
    for (auto icon = _icons.rbegin(); icon != _icons.rend(); ++icon) {
        if (*icon && (*icon)->Object().IsActiveInHierarchy()) return icon->Get();
    }
    return nullptr;
}

void Currency::SetIconRectTransform(Ref<RectTransform> icon) {
    ReleaseIconRectTransform(icon.Get());
    if (icon) _icons.push_back(icon);
}

void Currency::ReleaseIconRectTransform(const RectTransform* icon) {
    std::erase_if(_icons, [icon](const Ref<RectTransform>& lent) { return !lent || lent.Get() == icon; });
}

SceneObject* Currency::FlightTarget(SceneObject* customTarget) const {
    if (customTarget) return customTarget;
    RectTransform* icon = IconRectTransform();
    return icon ? &icon->Object() : nullptr;
}

}  // namespace Kestrane
