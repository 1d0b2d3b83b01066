/*
 * Fills one card from a `BoosterInfo` and reports taps on its two ways to pay as events, leaving
 * the payment to the listener. `SetData` keeps a copy of the info, which listeners read back
 * through `Info()`, so it has to run before a tap can be handled.
 */
#include "Scripts/progression/boosters/BoosterButton.h"

#include "Engine/core/Format.h"
#include "Engine/ui/Text.h"
#include "Scripts/foundation/ads/RewardButton.h"

namespace Kestrane {

void BoosterButton::Describe(Fields& fields) {
    fields("_nameText", _nameText)("_effectText", _effectText)("_durationText", _durationText)("_priceText", _priceText);
    fields("_icon", _icon)("_effectIcon", _effectIcon);
    fields("_priceButton", _priceButton)("_rvButton", _rvButton)("_selectionFrame", _selectionFrame);
}

void BoosterButton::DescribeActions(Actions& actions) {
    actions("Purchase", this, &BoosterButton::Purchase);
    actions("WatchVideo", this, &BoosterButton::WatchVideo);
}

void BoosterButton::SetData(const BoosterInfo& info, std::optional<int> cost, bool offersVideo) {
    _info = info;
    // `value()` throws on an empty optional, so only infos with a definition may be passed.
    const BoosterDefinition& definition = info.Definition.value();
    _nameText->SetText(definition.displayName);
    _icon->SetSprite(definition.icon);
    _effectText->SetText(info.EffectText());
    _effectIcon->SetSprite(definition.effectIcon);
    _durationText->SetText("<color=#e0fe55>Active for</color> " + info.DurationText());

    // An empty cost hides the button, while a cost of 0 still shows it. The old price text stays
    // when there is no cost, unseen behind the hidden button.
    _priceButton->SetActive(cost.has_value());
    if (cost) _priceText->SetText(ToString(*cost));
    _rvButton->SetRewardLocation(definition.rvPlacement);
    _rvButton->Object().SetActive(offersVideo);
}

void BoosterButton::SetSelected(bool selected) {
    _selectionFrame->SetActive(selected);
    _priceButton->SetActive(false);
    _rvButton->Object().SetActive(false);
}

}  // namespace Kestrane
