/*
 * Keeps a pickup bobbing and turning while it is enabled, and plays its burst on collection. Each
 * piece then runs its own tween sequence: it waits its turn, flies out to an apex, is pulled to
 * the player and is absorbed there. The pull and the arrival both ask for the player's place anew,
 * so the burst needs `_gameManager`, although the idle motion does not.
 */
#include "Scripts/match/collectibles/CollectibleVisuals.h"

#include "Engine/core/Random.h"
#include "Engine/render/ParticleSystem.h"
#include "Scripts/foundation/audio/AudioClipExtended.h"
#include "Scripts/foundation/settings/HapticFeedback.h"
#include "Scripts/match/characters/PlayerController.h"
#include "Scripts/match/flow/GameManager.h"

namespace Kestrane {
namespace {

constexpr float ArrivalScale = 0.25f;

}  // namespace

void CollectibleVisuals::Describe(Fields& fields) {
    fields("audioOnCollect", audioOnCollect)("audioOnPulled", audioOnPulled);
    fields("particleOnCollect", particleOnCollect)("idleParticles", idleParticles);
    fields("model", model)("amplitude", amplitude)("idleFrequency", idleFrequency)("spinFrequency", spinFrequency);
    fields("pileRenderer", pileRenderer)("subElements", subElements)("pushRange", pushRange)("interval", interval);
    fields("pushDuration", pushDuration)("pullDuration", pullDuration)("pitchGrow", pitchGrow);
}

void CollectibleVisuals::Inject(Container& services) { services.Optional(_gameManager); }

void CollectibleVisuals::OnEnable() {
    _bob = Tween::LocalMoveBy(model, Axis::Up * amplitude, idleFrequency).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    _spin = Tween::LocalRotateBy(model, {0, 180, 0}, spinFrequency).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    for (const Ref<ParticleSystem>& particles : idleParticles) particles->Play();
}

void CollectibleVisuals::OnDisable() {
    // Both tweens are relative to where the model stands when they start. Rewinding puts it back,
    // so that enabling and disabling again does not make it drift.
    _bob.Rewind();
    _spin.Rewind();
}

void CollectibleVisuals::PlayCollectEffects() {
    for (const Ref<ParticleSystem>& particles : idleParticles) particles->StopAndClear();
    PlaySound(audioOnCollect);
    HapticFeedback::Light();
    particleOnCollect->Play();
    // Only the pile's renderer goes off, as this component still has the pieces' tweens to run.
    pileRenderer->SetEnabled(false);
    for (int i = 0; i < int(subElements.size()); ++i) Scatter(*subElements[i], i);
}

void CollectibleVisuals::Scatter(SceneObject& piece, int index) {
    Vec3 direction = Random::OnUnitSphere();
    // Folds the lower half of the sphere up, so no piece is thrown below where it started.
    direction.y = std::abs(direction.y);
    const Vec3 apex = piece.Position() + direction * pushRange;
    // With the default times, piece 3 appears after 0.3 s, reaches its apex at 1.05 s and the
    // player at 1.55 s. `Join` runs a tween alongside the one appended before it.
    Tween::Sequence(this)
        .AppendInterval(interval * float(index))
        .AppendCallback([&piece] { piece.SetActive(true); })
        .Append(Tween::Move(piece, apex, pushDuration).SetEase(Ease::OutCubic))
        .Join(Tween::LocalRotateBy(piece, Random::InsideUnitSphere() * 360.0f, pushDuration))
        .Append(PullToPlayer(piece, apex))
        .Join(Tween::LocalRotate(piece, Vec3(0), pullDuration).SetEase(Ease::InCubic))
        .Join(Tween::Scale(piece, ArrivalScale, pullDuration).SetEase(Ease::InSine))
        .OnComplete([this, &piece, index] { Absorb(piece, index); });
}

Tween CollectibleVisuals::PullToPlayer(SceneObject& piece, Vec3 from) {
    // Looks up the player at every step, so a piece still arrives when the player walks on. A move
    // to a fixed point would end where the player had been.
    const auto place = [this, &piece, from](float way) { piece.SetPosition(LerpUnclamped(from, PlayerCentre(), way)); };
    return Tween::Value(this, 0, 1, pullDuration, place).SetEase(Ease::InCubic);
}

void CollectibleVisuals::Absorb(SceneObject& piece, int index) {
    // Piece 0 plays at pitch 1 and piece 3 at 1.3, a rising scale as they come in.
    if (audioOnPulled) audioOnPulled->Play(1 + pitchGrow * float(index));
    HapticFeedback::Light();
    // The collection effect serves for each arrival too, so it has to be moved from the pickup to
    // the player first.
    particleOnCollect->Object().SetPosition(PlayerCentre());
    particleOnCollect->Play();
    piece.SetActive(false);
}

Vec3 CollectibleVisuals::PlayerCentre() const { return _gameManager->Player().Object().Position() + Axis::Up; }

}  // namespace Kestrane
