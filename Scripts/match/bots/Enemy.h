#pragma once

#include <memory>

#include "Scripts/match/bots/BotStates.h"
#include "Scripts/match/bots/vision/AIVision.h"

namespace Kestrane {

class BotHiding;
class BotHidingVision;
class BotShooting;

/// The bot. The scene has two: the one with a fake body hides on the player's turn (`BotHiding`), and the one with a rifle shoots
/// on its own (`BotShooting`). Deactivating its object ends whatever it is doing.
class Enemy : public Body {
public:
    Event<> OnShot;
    Event<> OnBarrelHit;
    Event<int, int, bool> OnAmmoChanged;  ///< Rounds left, magazine size, and whether a golden round is loaded.

    Enemy();
    ~Enemy() override;
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// Its own side's covers for the hiding bot, the player's for the shooting one.
    void SetCover(CoverList covers) { _bot.covers = std::move(covers); }
    void SetMovingCovers(const CoverList& covers);
    void SetCamera(BotVisionCamera& camera) { _vision.SetCamera(camera); }
    void SetTarget(Body& body);

    void ApplySkin(const SkinConfig& skin) override;
    void Restart() override;
    void SetCurrentStats() override;
    void PlayVictory() override;

    /// Looks for cover and walks there; unless forced, only when the player can see it where it is.
    void FindAndMoveToCover(bool force, bool isRoundStart = false, bool isTurnStart = false);
    void OverrideUseFasterAlgorithm(bool value) { _bot.useFasterAlgorithmOverride = value; }
    bool UseFasterAlgorithm() const { return _bot.UseFasterAlgorithm(); }
    BotHidingState CurrentHidingState() const;
    bool IsPanicking() const;

    /// Opens or ceases fire.
    void SetAiming(bool value) override;
    /// Notes the barrels on the player's side of a newly loaded level.
    void FindBarrels();
    void Reload();
    int MagazineCapacity() const;
    /// The round is loaded when the bot is next enabled.
    void EnableGoldenBullet() { _hasGoldenBullet = true; }
    void ResetGoldenBullet();
    void ApplyBoosters();
    BotShootingState CurrentShootingState() const;
    bool PlayerSeenThisTurn() const;
    bool RemembersPlayer() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    /// Both are made on first use, since the match talks to bots that have never been active.
    BotHiding& Hiding();
    BotShooting& Shooting();
    void FollowRifle();

    BotContext _bot{*this};
    AIVision _vision{_bot};
    Ref<BotHidingVision> _botHidingVision;
    Ref<Body> _fakeBody;

    std::unique_ptr<BotHiding> _hiding;
    std::unique_ptr<BotShooting> _shooting;
    bool _hasGoldenBullet = false;
};

}  // namespace Kestrane
