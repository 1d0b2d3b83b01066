/*
 * Draws a magazine as a row of icons and flashes a mark when a shot hits. RifleUI passes the
 * player's booster and ammo type to BulletsDisplay, which turns them into a sprite and two counts
 * that later SetState calls read. InitForMatch therefore has to run before SetState in a match;
 * without it the row shows no special or extra rounds.
 */
#include "Scripts/match/hud/BulletsDisplay.h"

#include "Engine/ui/Image.h"
#include "Engine/ui/UITween.h"
#include "Scripts/match/flow/MatchInfo.h"
#include "Scripts/match/ports/IBoosters.h"
#include "Scripts/match/ports/ISpecialAmmo.h"

namespace Kestrane {

void BulletDisplayItem::Describe(Fields& fields) {
    fields("goldenBullet", _goldenBullet)("defaultBullet", _defaultBullet)("bulletImage", _bulletImage);
    fields("extraBulletBoosterVisuals", _extraBulletBoosterVisuals)("damageBoosterVisuals", _damageBoosterVisuals);
}

void BulletDisplayItem::SetState(bool isUsable, const Asset<Sprite>& ammoSprite, bool isGolden, BoosterType mark) {
    // Golden wins over special ammo, and a round without a sprite of its own falls back to the
    // default one.
    _bulletImage->SetSprite(isGolden ? _goldenBullet : ammoSprite ? ammoSprite : _defaultBullet);
    _bulletImage->SetEnabled(isUsable);
    for (const auto& visual : _extraBulletBoosterVisuals) visual->SetActive(isUsable && mark == BoosterType::ExtraBullet);
    for (const auto& visual : _damageBoosterVisuals) visual->SetActive(isUsable && mark == BoosterType::DamageBoost);
}

void BulletsDisplay::InitForMatch(BoosterType booster, SpecialAmmoType ammoType) {
    const bool special = _specialAmmoController && ammoType != SpecialAmmoType::Default;
    _boosterType = booster;
    _extraBulletCount = _boosterController && booster == BoosterType::ExtraBullet ? _boosterController->GetExtraBulletCount() : 0;
    _ammoSprite = special ? _specialAmmoController->GetAmmoSprite(ammoType) : nullptr;
    _specialRoundsCount = special ? _specialAmmoController->GetAmmoPerTurn(ammoType) : 0;
}

// The row grows to the largest `max` seen and never shrinks; icons past the current `max` are only
// switched off, ready for reuse.
void BulletsDisplay::SetState(int current, int max, bool golden) {
    while (std::ssize(_bullets) < max) _bullets.push_back(&_itemTemplate.Instantiate(_bulletsContainer.Get()));
    const int firstSpecial = max - _specialRoundsCount;
    for (int i = 0; i < std::ssize(_bullets); ++i) {
        // Extra rounds sit just left of the special ones. With max 6, two special and one extra,
        // index 3 is extra and 4 and 5 are special.
        const bool isGolden = golden && i == 0, isExtra = i >= firstSpecial - _extraBulletCount && i < firstSpecial;
        const bool marked = !isGolden && (isExtra || _boosterType == BoosterType::DamageBoost);
        _bullets[i]->Object().SetActive(i < max);
        _bullets[i]->SetState(i < current, i >= firstSpecial ? _ammoSprite : nullptr, isGolden, marked ? _boosterType : BoosterType::None);
    }
}

void RifleUI::Describe(Fields& fields) {
    fields("_bullets", _bullets)("hitMark", _hitMark)("hitMarkDuration", _hitMarkDuration)("hitMarkCurve", _hitMarkCurve);
}

void RifleUI::InitForMatch() { _bullets->InitForMatch(MatchInfo::Current().PlayerBooster, MatchInfo::Current().PlayerAmmoType); }

void RifleUI::ShowHitMark() {
    // A hit during a flash stops the old fade first, so that two fades never drive the same alpha.
    _flash.Kill();
    _hitMark->SetAlpha(0);
    _hitMark->Object().SetActive(true);
    _flash = UITween::Fade(*_hitMark, 1, _hitMarkDuration).SetEase(_hitMarkCurve).LinkTo(this).OnComplete([this] {
        _hitMark->Object().SetActive(false);
    });
}

}  // namespace Kestrane
