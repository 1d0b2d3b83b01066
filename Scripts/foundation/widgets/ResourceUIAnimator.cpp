/*
 * Plays a burst of icons as one sequence holding a smaller sequence for each icon, all created at
 * the start and staggered by their insertion times. Icons come from the pool and return to it when
 * their own sequence is killed, while a landing triggers the sound, the haptics and the callback.
 */
#include "Scripts/foundation/widgets/ResourceUIAnimator.h"

#include "Engine/core/Random.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Image.h"
#include "Scripts/foundation/audio/AudioClipExtended.h"
#include "Scripts/foundation/settings/HapticFeedback.h"

namespace Kestrane {

void ResourceUIAnimator::Describe(Fields& fields) {
    fields("poolConfig", _poolConfig)("holder", _holder)("target", _target)("maxIconsAmount", _maxIconsAmount);
    fields("pushDuration", _pushDuration)("pullDuration", _pullDuration)("moveInterval", _moveInterval)("moveOffset", _moveOffset);
    fields("soundOnStart", _soundOnStart)("soundOnCollected", _soundOnCollected)("pitchRaise", _pitchRaise);
}

Tween ResourceUIAnimator::FlyResourcesFrom(Vec2 screenPosition, int amount, Tween::Callback callback, SceneObject* customTarget) {
    // The centre is read once, so a target that moves during the flight is not followed.
    const Vec2 destination = RectTransform::Of(customTarget ? *customTarget : *_target).ScreenRect().Center();
    return FlyResources(screenPosition, destination, amount, std::move(callback));
}

Tween ResourceUIAnimator::FlyResources(Vec2 screenPosition, Vec2 destinationPos, int amount, Tween::Callback callback) {
    PlaySound(_soundOnStart);
    HapticFeedback::Medium();
    _poolSystem->InitPool<Image>(*_poolConfig);

    const Tween burst = Tween::Sequence(this);
    // With the defaults, an amount of 50 gives 20 icons. The first lands after 1.5 seconds; the
    // last starts at 0.38 and lands at 1.88.
    for (int i = 0; i < std::min(amount, _maxIconsAmount); ++i) {
        burst.Insert(_moveInterval * float(i), FlyIcon(screenPosition, destinationPos, i, i == 0 ? callback : nullptr));
    }
    return burst;
}

Tween ResourceUIAnimator::FlyIcon(Vec2 from, Vec2 to, int index, Tween::Callback onLanded) {
    const Ref<Image> icon = &_poolSystem->Spawn(Prefab<Image>(_poolConfig->source.Source()));
    icon->Object().SetParent(_holder ? _holder.Get() : &_layer->Object(), false);
    icon->Object().SetActive(true);
    icon->Object().SetPosition({from, 0});

    // Offsets are canvas units but positions are pixels: at a scale factor of 1.5, 100 units
    // become 150 pixels.
    const float reach = Random::Range(_moveOffset.x, _moveOffset.y) * Canvas::ScaleFactor();
    const Vec2 pushPoint = from + Normalized(Random::InsideUnitCircle()) * reach;
    // Captures the icon and the pools instead of `this`, so that it can still run when the
    // animator is gone.
    const auto putAway = [icon, pools = _poolSystem] {
        if (!icon) return;
        icon->Object().SetActive(false);
        pools->Despawn(*icon);
    };
    return Tween::Sequence(this)
        .Append(Tween::Move(icon, {pushPoint, 0}, _pushDuration).SetEase(Ease::OutBack))
        .Append(Tween::Move(icon, {to, 0}, _pullDuration).SetEase(Ease::InSine))
        .OnKill(_poolSystem, putAway)
        .OnComplete([this, index, onLanded] {
            // With the default raise, the first icon plays at pitch 1 and the twentieth at 1.19.
            if (_soundOnCollected) _soundOnCollected->Play(1 + _pitchRaise * float(index));
            HapticFeedback::Light();
            if (onLanded) onLanded();
        });
}

}  // namespace Kestrane
