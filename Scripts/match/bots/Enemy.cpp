/*
 * Joins the seeing, hiding and shooting parts of the bot to its body and passes the match's calls
 * on to them through one shared context. The hiding and shooting parts are created on first use;
 * frame callbacks and state queries check for them and never create them. Hiding() dereferences
 * the fake body and Shooting() the rifle, so calls that lead there need a bot that has that
 * object.
 */
#include "Scripts/match/bots/Enemy.h"

#include "Engine/animation/Animator.h"
#include "Scripts/match/bots/hiding/BotHiding.h"
#include "Scripts/match/bots/shooting/BotShooting.h"
#include "Scripts/match/flow/MatchInfo.h"
#include "Scripts/match/weapons/Rifle.h"

namespace Kestrane {

Enemy::Enemy() = default;
Enemy::~Enemy() = default;

void Enemy::Describe(Fields& fields) {
    Body::Describe(fields);
    fields("_vision", _vision)("_botHidingVision", _botHidingVision)("_fakeBody", _fakeBody);
    fields("_wallHackConfig", _bot.wallHack)("_panicModeConfig", _bot.panic);
    fields("_botBarrelShootingFixConfig", _bot.barrelFix)("_botAimForwardConfig", _bot.aimForward);
}

void Enemy::Inject(Container& services) {
    Body::Inject(services);
    services.Optional(_bot.profile);
    // Describe does not bind this switch to the context as it does the other four, so it is handed
    // over here. BotHiding chooses its kind of search by it.
    _bot.hiding = _botHidingConfig;
}

BotHiding& Enemy::Hiding() {
    if (!_hiding) _hiding = std::make_unique<BotHiding>(_bot, _vision, *_botHidingVision, *_fakeBody);
    return *_hiding;
}

BotShooting& Enemy::Shooting() {
    if (!_shooting) _shooting = std::make_unique<BotShooting>(_bot, _vision, *_rifle);
    return *_shooting;
}

void Enemy::OnCreate() {
    Body::OnCreate();
    _vision.SetActive(false);
    // Subscribed on creation and not in OnEnable, which runs again each time the bot is switched
    // on.
    if (_rifle) FollowRifle();
}

void Enemy::FollowRifle() {
    _rifle->OnShot.Subscribe(this, [this] {
        _vision.Recoil();
        GetAnimator().SetTrigger("Shoot");
        OnShot();
    });
    _rifle->OnBarrelHit.Subscribe(this, [this] { OnBarrelHit(); });
    _rifle->OnAmmoChanged.Subscribe(this, [this](int left, int max, bool golden) {
        // Without this, OnEnable would enable the golden round again after the magazine had been
        // emptied.
        if (left == 0) _hasGoldenBullet = false;
        OnAmmoChanged(left, max, golden);
    });
}

void Enemy::OnEnable() {
    Body::OnEnable();
    _vision.Restart();
    if (_hiding) _hiding->Reset();
    if (_fakeBody) _fakeBody->Object().SetActive(true);
    if (!_rifle) return;

    // The rifle is up for the whole turn, also while fire is held.
    GetAnimator().Restart();
    // Calls the base version on purpose: the override would also tell the shooting part to open
    // fire.
    Body::SetAiming(true);
    _isAiming = false;
    if (_hasGoldenBullet) _rifle->EnableGoldenBullet();
    _rifle->Reload();
}

void Enemy::OnDisable() {
    if (_fakeBody) _fakeBody->Object().SetActive(false);
    // The check matters for a bot without a rifle, because SetAiming creates the shooting part
    // even when it is told to cease fire.
    if (_shooting) SetAiming(false);
}

void Enemy::Update() {
    Body::Update();
    if (_shooting) _shooting->PollVision();
}

void Enemy::LateUpdate() {
    Body::LateUpdate();
    _vision.UpdateLaser();
    if (_shooting) _shooting->UpdateSemiWallhackRing();
}

void Enemy::SetMovingCovers(const CoverList& covers) { Hiding().SetMovingCovers(covers); }

void Enemy::SetTarget(Body& body) {
    _bot.target = &body;
    // The hiding bot tries out spots with its fake body, so its vision must look at that one and
    // not at the real target, which stays in the context.
    _vision.SetTarget(_fakeBody ? *_fakeBody : body);
}

void Enemy::ApplySkin(const SkinConfig& skin) {
    Body::ApplySkin(skin);
    if (_fakeBody) _fakeBody->ApplySkin(skin);
}

void Enemy::Restart() {
    Body::Restart();
    if (_shooting) _shooting->Chooser().BeginMatch();
    // BotHiding sets the multiplier for each movement, so the last one may have left the panic
    // speed in place.
    SetSpeedMultiplier(_bot.Behaviour().MoveSpeedMultiplier);
}

void Enemy::SetCurrentStats() {
    // A scene without an opponent profile keeps the stats the body already has.
    if (!_bot.profile) return;
    ApplyHealthStats(float(_bot.profile->EnemyHealth()));
    ApplyDamageStats(float(_bot.profile->EnemyDamage()));
}

void Enemy::PlayVictory() {
    Body::SetAiming(false);
    Body::PlayVictory();
}

void Enemy::FindAndMoveToCover(bool force, bool isRoundStart, bool isTurnStart) {
    Hiding().FindAndMoveToCover(force, isRoundStart, isTurnStart);
}
BotHidingState Enemy::CurrentHidingState() const { return _hiding ? _hiding->State() : BotHidingState::None; }
bool Enemy::IsPanicking() const { return _hiding && _hiding->IsPanicking(); }

void Enemy::SetAiming(bool value) {
    _isAiming = value;
    Shooting().SetAiming(value);
}

void Enemy::FindBarrels() { Shooting().Chooser().FindBarrels(); }
void Enemy::Reload() { _rifle->Reload(); }
int Enemy::MagazineCapacity() const { return _rifle->MagazineCapacity(); }

void Enemy::ResetGoldenBullet() {
    _hasGoldenBullet = false;
    _rifle->ResetGoldenBullet();
}

void Enemy::ApplyBoosters() {
    _rifle->ApplyBooster(MatchInfo::Current().BotBooster);
    _rifle->ApplySpecialAmmo(MatchInfo::Current().BotAmmoType);
}

BotShootingState Enemy::CurrentShootingState() const { return _shooting ? _shooting->State() : BotShootingState::None; }
bool Enemy::RemembersPlayer() const { return _shooting && _shooting->Chooser().RemembersPlayer(); }
bool Enemy::PlayerSeenThisTurn() const { return _shooting && _shooting->Chooser().PlayerSeenThisTurn(); }

}  // namespace Kestrane
