/*
 * Fills the texts and the icon of an ammunition panel from one config. The owner describes it as a
 * nested field and calls Show once the references are set.
 */
#pragma once

#include "Engine/core/Format.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "Scripts/progression/ammo/SpecialAmmoConfig.h"

namespace Kestrane {

/// The part of a pop-up that presents a type.
struct AmmoCard {
    Ref<Text> nameText, descriptionText, statsText;
    Ref<Image> ammoIcon;
    std::string shotsPerRoundFormat = "Shots per Round: {0}";

    void Describe(Fields& fields) {
        fields("nameText", nameText)("descriptionText", descriptionText)("statsText", statsText);
        fields("ammoIcon", ammoIcon)("shotsPerRoundFormat", shotsPerRoundFormat);
    }

    void Show(const SpecialAmmoTypeConfig& config) const {
        nameText->SetText(config.FullDisplayName());
        descriptionText->SetText(config.description);
        // The count takes the place of {0}: 3 bullets per turn read "Shots per Round: 3".
        statsText->SetText(Format(shotsPerRoundFormat, config.bulletPerTurn));
        ammoIcon->SetSprite(config.icon);
    }
};

}  // namespace Kestrane
