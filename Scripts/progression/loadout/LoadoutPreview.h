#pragma once

#include "Engine/scene/Component.h"

namespace Kestrane {

class BoosterController;
class Image;
class SpecialAmmoController;

/// The booster and the ammunition on one side's card of the versus screen. It reads the match record whenever it appears, and shows
/// a slot only once that feature is unlocked.
class LoadoutPreview : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

private:
    void OnEnable() override;

    bool _isPlayer = true;
    Ref<SceneObject> _boosterHolder, _ammoHolder;
    Ref<Image> _boosterIcon, _ammoIcon;
    Ref<SceneObject> _boosterEmpty;  ///< Optional: shown while there is no booster.
    Ref<SceneObject> _boosterFlame;  ///< Optional: burns behind the icon while the side has a booster.

    Ref<BoosterController> _boosterController;
    Ref<SpecialAmmoController> _specialAmmoController;
};

}  // namespace Kestrane
