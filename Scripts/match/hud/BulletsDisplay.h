#pragma once

#include "Engine/scene/Template.h"
#include "Engine/scene/Tween.h"
#include "Scripts/foundation/types/LoadoutTypes.h"

namespace Kestrane {

class IBoosters;
class ISpecialAmmo;
class Image;
class Sprite;

/// One round's icon.
class BulletDisplayItem : public Component {
public:
    void Describe(Fields& fields) override;
    void SetState(bool isUsable, const Asset<Sprite>& ammoSprite, bool isGolden, BoosterType mark);

private:
    Asset<Sprite> _goldenBullet, _defaultBullet;
    Ref<Image> _bulletImage;
    std::vector<Ref<SceneObject>> _extraBulletBoosterVisuals, _damageBoosterVisuals;
};

/// A magazine as a row of icons. It empties from the right, where the special rounds sit; the golden round is on the left.
class BulletsDisplay : public Component {
public:
    void Describe(Fields& fields) override { fields("itemTemplate", _itemTemplate)("bulletsContainer", _bulletsContainer); }
    void Inject(Container& services) override { services.Optional(_boosterController).Optional(_specialAmmoController); }

    void InitForMatch(BoosterType booster, SpecialAmmoType ammoType);
    void SetState(int current, int max, bool golden);

private:
    Prefab<BulletDisplayItem> _itemTemplate;
    Ref<SceneObject> _bulletsContainer;
    Ref<IBoosters> _boosterController;
    Ref<ISpecialAmmo> _specialAmmoController;

    std::vector<Ref<BulletDisplayItem>> _bullets;
    BoosterType _boosterType = BoosterType::None;
    Asset<Sprite> _ammoSprite;
    int _extraBulletCount = 0, _specialRoundsCount = 0;
};

/// The player's magazine and the mark that confirms a hit.
class RifleUI : public Component {
public:
    void Describe(Fields& fields) override;

    void InitForMatch();
    void SetBullets(int current, int max, bool golden) { _bullets->SetState(current, max, golden); }
    void ShowHitMark();

private:
    Ref<BulletsDisplay> _bullets;
    Ref<Image> _hitMark;
    float _hitMarkDuration = 0.25f;  ///< Seconds.
    Curve _hitMarkCurve;
    Tween _flash;
};

}  // namespace Kestrane
