// What the first match asks the player to hit and to fetch.
#pragma once

#include "Engine/scene/Tween.h"
#include "Scripts/match/weapons/IHitable.h"

namespace Kestrane {

class AudioClipExtended;
class CollectibleVisuals;
class Collider;
class InteractionTrigger;
class ParticleSystem;

/// Carries a model along a smooth path for as long as it is enabled.
class MovingItem : public Component {
public:
    void Describe(Fields& fields) override;
    void Stop() { _movement.Kill(); }

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    Ref<SceneObject> model;
    std::vector<Ref<SceneObject>> movingPoints;
    float pathDuration = 5;  ///< Seconds from the first point to the last.
    Ease pathEase = Ease::InOutSine;
    LoopType loopType = LoopType::Yoyo;
    Tween _movement;
};

/// Something to be done once.
class TutorialCheckpoint : public Component {
public:
    Event<TutorialCheckpoint&> OnComplete;

    void Describe(Fields& fields) override { fields("OnComplete", OnComplete); }

    bool IsComplete() const { return _isComplete; }
    void Init() { _isComplete = false; }
    void Complete();

protected:
    virtual void PlayEffects() = 0;

private:
    bool _isComplete = false;
};

class TutorialShootTarget : public TutorialCheckpoint, public IHitable {
public:
    void Describe(Fields& fields) override;
    void Hit(Vec3, Vec3) override { Complete(); }

private:
    /// Without a `hitCollider`, its own collider is the one that a hit switches off.
    void OnCreate() override;
    void PlayEffects() override;
    /// No text comes twice, on any target, before all have been shown.
    std::string DrawHitText() const;

    Asset<AudioClipExtended> audioOnHit;
    Ref<Collider> hitCollider;
    Ref<SceneObject> textPosition;
    std::vector<std::string> hitTexts{"Nice!", "Wow!", "Perfect!"};
    Ref<ParticleSystem> particleOnHit;
    Ref<MovingItem> movingItem;  ///< Optional.
};

class TutorialCollectTarget : public TutorialCheckpoint {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void PlayEffects() override;

    Ref<InteractionTrigger> interactionTrigger;
    Ref<CollectibleVisuals> visuals;
};

}  // namespace Kestrane
