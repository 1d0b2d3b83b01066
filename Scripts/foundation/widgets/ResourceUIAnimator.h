#pragma once

#include "Engine/scene/Tween.h"
#include "Scripts/foundation/pools/PoolSystem.h"

namespace Kestrane {

class AudioClipExtended;
class Image;

/// Marks the canvas, above every screen, on which icons fly.
class FlyingIconLayer : public Component {};

/// The reward fly-in: icons spring out around a point and are pulled, one after another, into a counter. Positions are screen pixels.
///
/// `callback` runs when the first icon lands, so never for an amount below 1. The returned tween ends when the last one has; what must
/// happen however the flight ends belongs in its `OnKill`.
class ResourceUIAnimator : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override { services(_poolSystem).Optional(_layer); }

    Tween FlyResourcesFrom(Vec2 screenPosition, int amount, Tween::Callback callback = nullptr, SceneObject* customTarget = nullptr);
    Tween FlyResources(Vec2 screenPosition, Vec2 destinationPos, int amount, Tween::Callback callback = nullptr);

private:
    Tween FlyIcon(Vec2 from, Vec2 to, int index, Tween::Callback onLanded);

    Asset<PoolConfig> _poolConfig;  ///< Its template is the flying `Image`.
    Ref<SceneObject> _holder;       ///< The icons' parent; the scene's `FlyingIconLayer` when not set.
    Ref<SceneObject> _target;
    float _pushDuration = 1, _pullDuration = 0.5f;  ///< Seconds.
    float _moveInterval = 0.02f;                    ///< Seconds between icons.
    Vec2 _moveOffset{100};                          ///< The least and the most canvas units that an icon springs out.
    Asset<AudioClipExtended> _soundOnStart, _soundOnCollected;
    float _pitchRaise = 0.01f;  ///< For each icon.
    int _maxIconsAmount = 20;

    Ref<PoolSystem> _poolSystem;
    Ref<FlyingIconLayer> _layer;
};

}  // namespace Kestrane
