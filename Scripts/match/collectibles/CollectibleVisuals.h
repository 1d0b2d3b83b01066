#pragma once

#include "Engine/scene/Tween.h"

namespace Kestrane {

class AudioClipExtended;
class GameManager;
class ParticleSystem;
class Renderer;

/// A pickup's look: it bobs and turns, and when collected bursts into pieces that fly to the player one after another.
class CollectibleVisuals : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void PlayCollectEffects();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Scatter(SceneObject& piece, int index);
    Tween PullToPlayer(SceneObject& piece, Vec3 from);
    void Absorb(SceneObject& piece, int index);
    Vec3 PlayerCentre() const;

    Asset<AudioClipExtended> audioOnCollect, audioOnPulled;
    Ref<ParticleSystem> particleOnCollect;
    std::vector<Ref<ParticleSystem>> idleParticles;

    Ref<SceneObject> model;
    float amplitude = 0.5f;    ///< Metres.
    float idleFrequency = 2;   ///< Seconds for each rise or fall.
    float spinFrequency = 10;  ///< Seconds for half a turn.

    Ref<Renderer> pileRenderer;
    std::vector<Ref<SceneObject>> subElements;  ///< The pieces; inactive until the burst.
    float pushRange = 2;                        ///< Metres.
    float interval = 0.1f;                      ///< Seconds between two pieces.
    float pushDuration = 0.75f;                 ///< Seconds.
    float pullDuration = 0.5f;                  ///< Seconds.
    float pitchGrow = 0.1f;                     ///< Added to the pitch for each piece.

    Ref<GameManager> _gameManager;  ///< Missing where a level is only shown, and nothing is collected.
    Tween _bob, _spin;
};

}  // namespace Kestrane
