/*
 * Fills one side's booster and ammunition slots from the current match record each time the object
 * is enabled. `_isPlayer` picks which side's entries are read, and the two controllers turn them
 * into icons and decide whether each holder shows. Nothing is subscribed to, so a record that
 * changes while the card is up is not redrawn until the next enabling.
 */
#include "Scripts/progression/loadout/LoadoutPreview.h"

#include "Engine/ui/Image.h"
#include "Scripts/match/flow/MatchInfo.h"
#include "Scripts/progression/ammo/SpecialAmmoController.h"
#include "Scripts/progression/boosters/BoosterController.h"

namespace Kestrane {
namespace {

// An empty icon switches the image off, and `OnEnable` reads that flag back for the flame.
void ShowIcon(Image& image, const Asset<Sprite>& icon) {
    image.SetSprite(icon);
    image.SetEnabled(bool(icon));
}

}  // namespace

void LoadoutPreview::Describe(Fields& fields) {
    fields("_isPlayer", _isPlayer)("_boosterHolder", _boosterHolder)("_boosterIcon", _boosterIcon)("_boosterFlame", _boosterFlame);
    fields("_ammoHolder", _ammoHolder)("_ammoIcon", _ammoIcon);
    fields("_boosterEmpty", _boosterEmpty);
}

void LoadoutPreview::Inject(Container& services) { services(_boosterController)(_specialAmmoController); }

void LoadoutPreview::OnEnable() {
    const MatchInfo& match = MatchInfo::Current();
    const BoosterDefinition* booster = _boosterController->GetDefinition(_isPlayer ? match.PlayerBooster : match.BotBooster);
    _boosterHolder->SetActive(_boosterController->IsAvailable());
    ShowIcon(*_boosterIcon, booster ? booster->icon : Asset<Sprite>());
    // Without a booster the slot shows the bare plate, so that it reads as empty rather than as a picture that failed to load.
    if (_boosterEmpty) _boosterEmpty->SetActive(!booster);
    // Must follow `ShowIcon`, which sets the flag read here. A booster whose definition has no
    // icon therefore gets no flame.
    if (_boosterFlame) _boosterFlame->SetActive(_boosterIcon->IsEnabled());

    _ammoHolder->SetActive(_specialAmmoController->IsEnabled() && _specialAmmoController->IsMinUnlockLevelReached());
    ShowIcon(*_ammoIcon, _specialAmmoController->GetAmmoIcon(_isPlayer ? match.PlayerAmmoType : match.BotAmmoType));
}

}  // namespace Kestrane
