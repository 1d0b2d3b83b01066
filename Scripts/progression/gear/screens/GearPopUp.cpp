/*
 * Runs the window for one gear item. `Show` sets the item and fills in every text, and the two
 * button actions then work on that item. Equipping closes the window; levelling up keeps it open,
 * pays, raises the level and lets the figures count to their new values. An upgrade that cannot go
 * ahead leads to a top-up offer or to a flash of the figure that stands in the way.
 */
#include "Scripts/progression/gear/screens/GearPopUp.h"

#include "Engine/core/Format.h"
#include "Engine/render/ParticleSystem.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "Engine/ui/UITween.h"
#include "Scripts/foundation/effects/TitleUIVFX.h"
#include "Scripts/foundation/ports/IWeeklyMissionProgress.h"
#include "Scripts/foundation/settings/HapticFeedback.h"
#include "Scripts/foundation/widgets/NotificationDisplay.h"
#include "Scripts/progression/currencies/CurrenciesManager.h"
#include "Scripts/progression/gear/EquipmentManager.h"
#include "Scripts/progression/gear/GearAnalytics.h"
#include "Scripts/progression/loadout/Refusal.h"
#include "Scripts/progression/ports/ITopUp.h"

namespace Kestrane {
namespace {

constexpr float CountSeconds = 0.5f;   ///< Of the figures after a level-up.
constexpr float BounceSeconds = 0.5f;  ///< Of the models' bounce at a level-up.
constexpr float BounceScale = 0.05f;   ///< Of the models' size, on each axis.

}  // namespace

void GearPopUp::Describe(Fields& fields) {
    TweenWindow::Describe(fields);
    fields("display", _display)("nameText", _nameText)("descriptionText", _descriptionText)("levelText", _levelText);
    fields("statText", _statText)("statIcon", _statIcon)("priceText", _priceText)("equipText", _equipText);
    fields("upgradeSound", _upgradeSound)("equipSound", _equipSound)("levelUpTitle", _levelUpTitle);
    fields("counterSound", _counterSound)("equipBadge", _equipBadge)("rarityText", _rarityText)("rarityColorDisplay", _rarityColorDisplay);
    fields("bounceModels", _bounceModels)("buttonParticles", _buttonParticles);
    fields("feedbackDuration", _feedbackDuration)("feedbackColor", _feedbackColor)("feedbackCurve", _feedbackCurve);
}

void GearPopUp::DescribeActions(Actions& actions) {
    TweenWindow::DescribeActions(actions);
    actions("EquipClick", this, &GearPopUp::EquipClick);
    actions("UpgradeClick", this, &GearPopUp::UpgradeClick);
}

void GearPopUp::Inject(Container& services) {
    TweenWindow::Inject(services);
    // The top-up and the weekly missions may be absent, so each use of them checks for null first.
    services(_equipment)(_currencies)(_stats)(_upgrades).Optional(_topUp).Optional(_weeklyMissions);
    _rarityColorDisplay.Inject(services);
}

void GearPopUp::Show(GearItem item) {
    _item = std::move(item);
    SetActive(true);
    QVKAnalyticsHelper::Instance()->PopupShown("gear_upgrade", "Gear");
    const GearItem worn = _equipment->TryGetEquipment(_item->Slot());
    _equipText->SetText(worn == _item ? "Unequip" : "Equip");
    // An empty slot is worth a nudge: whatever goes in it adds to the player's stats.
    if (_equipBadge) _equipBadge->ShowNotification(!worn, worn != nullptr);
    _nameText->SetText(_item->Config->ElementName());
    _descriptionText->SetText(_item->Config->Description());
    // The tile listens to the item by itself from here on; `DisplayGearData` takes care of the
    // window's own texts.
    _display->SetData(_item);
    DisplayGearData(true);
}

// A new item counts as seen once its window goes, after whatever was done in it: an item equipped then has its news, if any, as the
// worn item, in the same frame, so the tab's badge does not drop and rise again around one equip.
void GearPopUp::OnHide() {
    // The window may be hidden before `Show` has ever given it an item.
    if (_item) _item->SetViewed(true);
}

void GearPopUp::DisplayGearData(bool instant) {
    const GearStatEffect& effect = *_item->Config->StatEffect();
    const int maxLevel = _stats->Provider().GetStatData(*_item).MaxLevel;
    if (_rarityText) {
        _rarityText->SetText(EnumName(_item->Rarity));
        // `MaxLevel` counts from 1 and `CurrentLevel` from 0, so the last level of 20 is held as
        // 19 and reads "Level 20/20".
        _levelText->SetText(Format("Level {0}/{1}", _item->CurrentLevel + 1, maxLevel));
    } else {
        // Without a text of its own, the rarity goes in front of the level.
        _levelText->SetText(Format("{0} - Level {1}/{2}", _item->Rarity, _item->CurrentLevel + 1, maxLevel));
    }
    _statIcon->SetSprite(effect.StatIcon());
    _rarityColorDisplay.SetRarityColors(_item->Rarity, true);

    const int price = _stats->GetLevelUpPrice(*_item), stat = _stats->GetStatValue(*_item);
    // What the next level would add: from 40 to 45 the bonus is 5.
    const int bonus = _stats->GetStatValue(*_item, _item->CurrentLevel + 1) - stat;
    // A count still running would keep writing its older figures over the new ones.
    _count.Kill();
    if (instant) {
        WriteFigures(float(price), float(stat), float(bonus));
    } else {
        // Three figures travel in one vector, so a single tween keeps them in step. A price going
        // from 100 to 120 passes through the values between, and `WriteFigures` rounds each to a
        // whole number.
        const Vec3 from{float(_shownPrice), float(_shownStat), float(_shownBonus)}, to{float(price), float(stat), float(bonus)};
        _count = Tween::Value(this, from, to, CountSeconds, [this](Vec3 shown) {
                     WriteFigures(shown.x, shown.y, shown.z);
                 }).SetEase(Ease::OutCubic);
    }
    // These are the values being counted towards, not the ones on screen at this moment. A further
    // level-up during the count therefore starts from these targets.
    _shownPrice = price;
    _shownStat = stat;
    _shownBonus = bonus;
}

void GearPopUp::WriteFigures(float price, float stat, float bonus) {
    _statText->SetText(Format("{0} {1} <color=#7ED321>+{2}", _item->Config->StatEffect()->StatName(), RoundToInt(stat), RoundToInt(bonus)));
    _priceText->SetText(ToString(RoundToInt(price)));
}

void GearPopUp::EquipClick() {
    const GearItem worn = _equipment->TryGetEquipment(_item->Slot());
    // A worn weapon is never taken off here: another weapon is equipped over it, and a tap on the
    // worn one just closes the window.
    if (worn && worn->Slot() != GearSlot::Weapon) {
        _equipment->UnEquip(worn);
        QVKAnalyticsHelper::Instance()->ItemEquipped("unequiped", ToAnalyticsItem(*worn, *_stats));
    }
    // `worn` still holds what was in the slot before the removal above. If that was this very
    // item, the tap meant taking it off, and it must not be put on again.
    if (worn != _item) {
        _equipment->Equip(_item);
        QVKAnalyticsHelper::Instance()->ItemEquipped("equiped", ToAnalyticsItem(*_item, *_stats));
        PlaySound(_equipSound);
    }
    SetActive(false);
}

void GearPopUp::OnCreate() {
    TweenWindow::OnCreate();
    // The colours are read once, before any flash. Reading them at a refusal could pick up a
    // half-flashed colour and keep it as the resting one.
    _restingPriceColor = _priceText->GetColor();
    _restingLevelColor = _levelText->GetColor();
}

void GearPopUp::Refuse(Text& figure, Color resting) {
    ShowRefusal(figure.Object());
    // The earlier flash may belong to the other figure, so it is brought to its end first;
    // stopping it midway would leave that figure tinted.
    _flash.Complete();
    figure.SetColor(resting);
    _flash = Tween::Value(this, 0.0f, 1.0f, _feedbackDuration, [&figure, resting, this](float time) {
                 figure.SetColor(Lerp(resting, _feedbackColor, _feedbackCurve.Evaluate(time)));
             }).SetEase(Ease::Linear);
}

void GearPopUp::UpgradeClick() {
    const int price = _stats->GetLevelUpPrice(*_item);
    if (!_upgrades->ValidatePrice(*_item)) {
        const std::string placement = Format("upgrade_{0}", _item->Slot());
        // The offer is for the missing amount: with a price of 300 and 220 in hand, it is 80. The
        // price flashes only if there is no top-up service or it reports that nothing was shown.
        if (!_topUp || !_topUp->ShowTopUpOfferMoney(placement, price - _currencies->Money())) Refuse(*_priceText, _restingPriceColor);
    } else if (!_upgrades->ValidateLevelCap(*_item)) {
        Refuse(*_levelText, _restingLevelColor);
    } else {
        LevelUp(price);
    }
}

// The price comes from the caller, who checked it against the money. Looked up again after the
// item's level has changed, it would be the price of a different level.
void GearPopUp::LevelUp(int price) {
    _currencies->Spend(price, Format("upgrade_{0}", _item->Slot()));
    _item->LevelUp();
    if (_weeklyMissions) _weeklyMissions->ReportProgress(WeeklyMissionGoalType::LevelUpItem, 1);
    QVKAnalyticsHelper::Instance()->SendCurrencyTransactionDetails(-price, "spend", "gear_upgrade", "Money", "gear_popup",
                                                                   EnumName(_item->Slot()), _item->CurrentLevel + 1,
                                                                   _item->Config->ElementName());
    QVKAnalyticsHelper::Instance()->ItemAction("upgraded", ToAnalyticsItem(*_item, *_stats),
                                               {.upgradePrice = price, .upgradeLocation = "gear_popup"});
    // Must follow the item's level-up, since it reads the level anew and counts from the figures
    // kept by the last call.
    DisplayGearData(false);
    PlayLevelUpEffect();
}

void GearPopUp::PlayLevelUpEffect() {
    PlaySound(_upgradeSound);
    PlaySound(_counterSound);
    if (_buttonParticles) _buttonParticles->Play();
    HapticFeedback::Medium();
    if (_levelUpTitle) _levelUpTitle->Play("Lvl UP");
    for (const Ref<SceneObject>& model : _bounceModels) {
        if (!model) continue;
        // Ending the earlier bounce puts the model back at its own size. Quick taps would
        // otherwise start each punch from a scale already off its rest.
        Tween::CompleteAll(model.Get());
        Tween::PunchScale(*model, BounceScale, BounceSeconds);
    }
}

}  // namespace Kestrane
