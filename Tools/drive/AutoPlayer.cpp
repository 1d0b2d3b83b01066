#include "Tools/drive/AutoPlayer.h"

#include "Engine/physics/Collider.h"
#include "Engine/physics/Physics.h"
#include "Engine/physics/Rigidbody.h"
#include "Engine/scene/Scenes.h"
#include "Engine/ui/Canvas.h"
#include "Scripts/match/bots/Enemy.h"
#include "Scripts/match/characters/PlayerController.h"
#include "Scripts/match/flow/GameManager.h"
#include "Scripts/match/tutorial/TutorialTargets.h"
#include "Scripts/match/weapons/PlayerRifle.h"
#include "Tools/drive/Driver.h"

namespace Kestrane {
namespace {

constexpr int Finger = 0;
constexpr double LongestMatch = 1200;  // Seconds.
constexpr float WorstMiss = 1.6f;      // Metres, at skill 0.
constexpr float StickReach = 260;      // Canvas units: beyond the stick's rim.
constexpr float CloseEnough = 0.12f;   // Metres.

Vec3 CentreOf(const Rigidbody& bone) { return bone.GetComponent<Collider>()->WorldBounds().center; }

bool IsBlocked(Vec3 from, Vec3 to) {
    return Physics::Raycast({from, Normalized(to - from)}, glm::distance(from, to), LayerMask::Of({"Props"}), Triggers::Ignore).has_value();
}

/// One of the first match's checkpoints that is still to be reached, if any.
template <class Target>
Target* NextCheckpoint() {
    for (Target* target : FindAllInScenes<Target>()) {
        if (!target->IsComplete()) return target;
    }
    return nullptr;
}

}  // namespace

AutoPlayer::AutoPlayer(Driver& driver, float skill) : _driver(driver), _game(FindInScenes<GameManager>()), _skill(Clamp01(skill)) {
    if (!_game) throw DriverError("the game is not running yet");
}

bool AutoPlayer::PlayMatch() {
    _driver.WaitUntil([&] { return _game->IsPlayerTurn() || _game->IsEnemyTurn(); }, "a match", 30);
    const double deadline = Time::RealNow() + LongestMatch;
    while (!HasAny(_game->State(), GameState::Victory | GameState::Defeat)) {
        if (Time::RealNow() > deadline) throw DriverError("the match does not end");
        if (_game->State() == GameState::Aiming && !_game->IsGameOver()) TakeShot();
        if (IsHiding()) Hide();
        _driver.Step();
    }
    return _game->State() == GameState::Victory;
}

void AutoPlayer::TakeShot() {
    _driver.Wait(_driver.Dice().Range(0.8f, 1.6f));  // Finding the opponent, and the bolt.
    if (_game->State() != GameState::Aiming) return;
    ShootAt(ChooseTarget() + Vec3{_driver.Dice().InsideUnitCircle() * WorstMiss * (1 - _skill), 0});
    _driver.Wait(0.6);
}

Vec3 AutoPlayer::ChooseTarget() {
    if (const auto* target = NextCheckpoint<TutorialShootTarget>()) return target->GetComponent<Collider>()->WorldBounds().center;
    Enemy& bot = _game->HidingEnemy();
    if (IsInSight(CentreOf(bot.Head())) && _driver.Dice().Value() < _skill) return CentreOf(bot.Head());
    if (IsInSight(CentreOf(bot.Chest()))) return CentreOf(bot.Chest());
    for (const Ref<Rigidbody>& bone : bot.BodyParts()) {
        if (IsInSight(CentreOf(*bone))) return CentreOf(*bone);
    }
    // A hidden opponent has to be guessed at, and a keen eye guesses better.
    const bool guessedRight = _driver.Dice().Value() < Lerp(0.4f, 1, _skill);
    return CentreOf(bot.Chest()) + Axis::Right * (guessedRight ? 0 : _driver.Dice().Range(-3.0f, 3.0f));
}

bool AutoPlayer::IsInSight(Vec3 point) const { return !IsBlocked(_game->GetPlayerRifle().LineOfFire().origin, point); }

void AutoPlayer::ShootAt(Vec3 point) {
    const PlayerRifle& rifle = _game->GetPlayerRifle();
    const Vec3 angles = ToEuler(LookRotation(point - rifle.LineOfFire().origin));
    const Vec2 turn = Vec2(DeltaAngle(0, angles.x), DeltaAngle(0, angles.y)) - rifle.AimedAngles();
    const Vec2 centre = Screen::Size() * 0.5f;
    _driver.FingerDown(Finger, centre);
    _driver.Step();
    _driver.FingerMove(Finger, centre + Vec2(turn.y, turn.x) / rifle.Sensitivity() * Canvas::ScaleFactor());
    _driver.Wait(0.5);
    _driver.FingerUp(Finger);
    _driver.Step();
}

bool AutoPlayer::IsHiding() const { return _game->State() == GameState::Hiding && !_game->IsGameOver(); }

void AutoPlayer::Hide() {
    if (const auto* money = NextCheckpoint<TutorialCollectTarget>()) return WalkTo({money->Object().Position().x, false});
    WalkTo(ChooseShelter());
    _driver.WaitUntil([&] { return !IsHiding(); }, "the end of the bot's turn", 120);
}

AutoPlayer::Shelter AutoPlayer::ChooseShelter() {
    constexpr float Range = 4, Stride = 0.25f;  // Metres: what the lead-in leaves time for.
    const Vec2 bounds = _game->Player().MoveBounds();
    const float here = _game->Player().Object().Position().x;
    const auto within = [&](float offset) { return Clamp(here + offset, bounds.x, bounds.y); };
    if (_driver.Dice().Value() >= Lerp(0.15f, 1, std::sqrt(_skill))) return {within(_driver.Dice().Range(-Range, Range)), false};

    std::vector<std::pair<float, float>> spots;
    for (float offset = -Range; offset <= Range; offset += Stride)
        spots.emplace_back(float(Exposure(within(offset))) + _driver.Dice().Value(), within(offset));
    return {std::ranges::min(spots).second, true};
}

int AutoPlayer::Exposure(float x) const {
    const Vec3 muzzle = _game->CurrentEnemy().Object().Position() + Axis::Up * 1.4f;
    int exposed = 0;
    for (const float side : {-0.45f, 0.0f, 0.45f}) {
        for (const float height : {0.3f, 0.7f, 1.1f})
            exposed += !IsBlocked(muzzle, {x + side, height, _game->Player().Object().Position().z});
    }
    return exposed;
}

void AutoPlayer::WalkTo(const Shelter& shelter) {
    const Vec2 pad = Screen::Size() * Vec2{0.5f, 0.77f};
    const float reach = StickReach * Canvas::ScaleFactor();
    const auto remaining = [&] { return shelter.x - _game->Player().Object().Position().x; };
    const float direction = Sign(remaining());
    const double giveUpAt = Time::RealNow() + 12;

    _driver.FingerDown(Finger, pad);
    _driver.Step();
    _driver.FingerMove(Finger, pad + Vec2{direction, -1.5f} * reach);
    while (IsHiding() && remaining() * direction > CloseEnough && Time::RealNow() < giveUpAt) _driver.Step();
    _driver.FingerMove(Finger, pad + Vec2{0, shelter.crouched ? 0 : -reach});
    _driver.Wait(0.3);
    _driver.FingerUp(Finger);
}

}  // namespace Kestrane
