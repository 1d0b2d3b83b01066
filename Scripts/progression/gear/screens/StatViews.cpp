/*
 * Shows stat totals and their changes as counting numbers. Two of the views subscribe to
 * UpgradeManager's stat updates when created and keep the last total themselves, because an update
 * brings only the new value. The third has no subscription: its caller passes both values and
 * places the returned tween.
 */
#include "Scripts/progression/gear/screens/StatViews.h"

#include "Engine/core/Format.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"

namespace Kestrane {
namespace {

// A stat without a picture shows none rather than a blank square.
void SetStatIcon(Image& image, const UpgradeManager& upgrades, UpgradeType type) {
    Asset<Sprite> icon = upgrades.GetStatIcon(type);
    // The icon is tested before the move below, after which it can't be relied on to hold the
    // picture.
    image.SetEnabled(bool(icon));
    image.SetSprite(std::move(icon));
}

}  // namespace

void StatDisplay::Describe(Fields& fields) {
    fields("stat", _stat)("icon", _icon)("text", _text)("format", _format)("duration", _duration)("ease", _ease);
}

void StatDisplay::Inject(Container& services) { services(_upgrades); }

// The count starts from what is shown, so the first change after the page is made counts from the old total, not from nothing.
void StatDisplay::OnCreate() {
    if (_icon) SetStatIcon(*_icon, *_upgrades, _stat);
    _upgrades->OnStatUpdate.Subscribe(this, &StatDisplay::OnStatUpdate);
    _shown = _upgrades->GetStatValue(_stat);
    _text->SetText(Format(_format, _shown));
}

// Here `_shown` is the last target, not the number on screen. If 100 goes to 120 and then to 150
// during the first count, the second count starts from 120.
void StatDisplay::OnStatUpdate(UpgradeType type, int value) {
    if (type != _stat) return;
    _count.Kill();
    _count = Tween::Value(this, _shown, value, _duration, [this](int shown) { _text->SetText(Format(_format, shown)); }).SetEase(_ease);
    _shown = value;
}

void StatHolder::Describe(Fields& fields) {
    fields("titleText", _titleText)("statText", _statText)("bonusText", _bonusText)("icon", _icon)("bonusDuration", _bonusDuration);
    fields("bonusEase", _bonusEase)("sound", _sound);
}

// Both numbers begin at the old value; only the bonus text counts up, so old and new stand side by
// side at the end. The sound is a callback inside the sequence, so it plays when the caller's
// sequence reaches this row, not when this method is called.
Tween StatHolder::AnimateBonus(const StatHolderData& data) {
    _titleText->SetText(data.Title);
    if (_icon) {
        _icon->Object().SetActive(bool(data.Sprite));
        _icon->SetSprite(data.Sprite);
    }
    _statText->SetText(ToString(data.Stat));
    _bonusText->SetText(ToString(data.Stat));
    return Tween::Sequence(this)
        .SetEase(_bonusEase)
        .InsertCallback(0, [this] { PlaySound(_sound); })
        .Insert(0,
                Tween::Value(this, data.Stat, data.NewStat, _bonusDuration, [this](int shown) { _bonusText->SetText(ToString(shown)); }));
}

void StatChangeEffect::Describe(Fields& fields) {
    TweenWindow::Describe(fields);
    fields("statIcon", _statIcon)("statText", _statText)("bonusText", _bonusText)("growArrow", _growArrow)("lowerArrow", _lowerArrow);
    fields("countDuration", _countDuration)("countEase", _countEase);
    fields("growColor", _growColor)("lowerColor", _lowerColor)("growFormat", _growFormat)("lowerFormat", _lowerFormat);
    fields("arrowPunch", _arrowPunch)("arrowPunchDuration", _arrowPunchDuration)("hideDelay", _hideDelay);
}

void StatChangeEffect::Inject(Container& services) {
    TweenWindow::Inject(services);
    services(_upgrades);
}

// Only changes are shown: the totals at the start are only noted. The window hides itself at once, so it listens from its creation.
void StatChangeEffect::OnCreate() {
    TweenWindow::OnCreate();
    for (UpgradeType type : {UpgradeType::Health, UpgradeType::Damage}) _known[type] = _upgrades->GetStatValue(type);
    _upgrades->OnStatUpdate.Subscribe(this, &StatChangeEffect::OnStatUpdate);
}

// Repeated updates with an unchanged total show nothing. A stat that OnCreate didn't note is taken
// to have been 0.
void StatChangeEffect::OnStatUpdate(UpgradeType type, int value) {
    const int old = _known.GetOr(type, 0);
    _known[type] = value;
    if (value != old) ShowChange(type, old, value);
}

// The sign comes from the format, so the difference is passed without one: 120 to 100 gives 20,
// which the default format shows as "-20" beside the lower arrow.
void StatChangeEffect::ShowChange(UpgradeType type, int from, int to) {
    const bool grows = to >= from;
    SetStatIcon(*_statIcon, *_upgrades, type);
    _bonusText->SetText(Format(grows ? _growFormat : _lowerFormat, std::abs(to - from)));
    _bonusText->SetColor(grows ? _growColor : _lowerColor);
    _growArrow->Object().SetActive(grows);
    _lowerArrow->Object().SetActive(!grows);
    Image& arrow = grows ? *_growArrow : *_lowerArrow;

    // Killing the old sequence also drops its pending hide, so a second change gets the full delay
    // again.
    _sequence.Kill();
    SetActive(true);
    _sequence = Tween::Sequence(this);
    _sequence.Insert(
        0, Tween::Value(this, from, to, _countDuration, [this](int shown) { _statText->SetText(ToString(shown)); }).SetEase(_countEase));
    Tween::CompleteAll(&arrow.Object());
    // The punch follows the arrow's size: a share of 0.1 and a height of 50 move it by 5, up for
    // growth and down for loss.
    const float rise = _arrowPunch * RectTransform::Of(arrow.Object()).Height();
    _sequence.Insert(0, Tween::PunchPosition(&arrow.Object(), {0, grows ? rise : -rise, 0}, _arrowPunchDuration));
    _sequence.InsertCallback(_hideDelay, [this] { SetActive(false); });
}

}  // namespace Kestrane
