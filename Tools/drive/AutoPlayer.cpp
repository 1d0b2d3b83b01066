#include "Tools/drive/AutoPlayer.h"

#include "Engine/physics/Collider.h"
#include "Engine/physics/Physics.h"
#include "Engine/platform/Screen.h"
#include "Engine/render/Camera.h"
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
constexpr float RowDepth = 1.15f;      // Metres behind its covers at which the bot stands.
constexpr float LookHeight = 1.1f;     // Metres above the ground at which a search looks.
constexpr float BarrelReach = 2.5f;    // Metres from the bot within which a barrel is worth a round.
constexpr float CrouchedChest = 0.8f;  // Metres above the ground.

bool IsBlocked(Vec3 from, Vec3 to) {
    return Physics::Raycast({from, Normalized(to - from)}, glm::distance(from, to), LayerMask::Of({"Props"}), Triggers::Ignore).has_value();
}

GameManager& Checked(const Ref<GameManager>& game) {
    if (!game) throw DriverError("the game is not running yet");
    return *game;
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

AutoPlayer::AutoPlayer(Driver& driver, float skill)
    : _driver(driver), _game(FindInScenes<GameManager>()), _skill(Clamp01(skill)), _sight(Checked(_game)) {}

bool AutoPlayer::PlayMatch() {
    _driver.WaitUntil([&] { return _game->IsPlayerTurn() || _game->IsEnemyTurn(); }, "a match", 30);
    const double deadline = Time::RealNow() + LongestMatch;
    bool aiming = false;
    while (!HasAny(_game->State(), GameState::Victory | GameState::Defeat)) {
        if (Time::RealNow() > deadline) throw DriverError("the match does not end");
        const bool nowAiming = _game->State() == GameState::Aiming && !_game->IsGameOver();
        if (nowAiming && !aiming) MeasureTurnStart();
        aiming = nowAiming;
        if (_game->State() == GameState::Aiming && !_game->IsGameOver()) TakeShot();
        if (IsHiding()) Hide();
        _driver.Step();
    }
    if (_gripped) Release();
    return _game->State() == GameState::Victory;
}

void AutoPlayer::MeasureTurnStart() {
    if (NextCheckpoint<TutorialShootTarget>()) return;
    const Sight& sight = _sight;
    _driver.WaitUntil([&] { return !sight.VeilStands() || _game->State() != GameState::Aiming; }, "the veil to sink", 5);
    if (_game->State() != GameState::Aiming) return;
    TurnStart start;
    start.inView = !sight.InView().empty();
    const std::vector<Sight::Bone> reachable = sight.WithinReach();
    start.findable = !reachable.empty();
    start.limbOnly = start.findable && std::ranges::all_of(reachable, [](const Sight::Bone& bone) {
                         return bone.zone != BodyPart::Head && bone.zone != BodyPart::Body;
                     });
    _turnStarts.push_back(start);
}

std::array<int, 4> AutoPlayer::CountTurnStarts() const {
    std::array<int, 4> counts{int(_turnStarts.size()), 0, 0, 0};
    for (const TurnStart& start : _turnStarts) {
        counts[1] += start.inView;
        counts[2] += start.findable;
        counts[3] += start.limbOnly;
    }
    return counts;
}

std::vector<Sight::Bone> AutoPlayer::Look() {
    std::vector<Sight::Bone> bones = _sight.InView();
    if (!bones.empty()) {
        float x = 0;
        for (const Sight::Bone& bone : bones) x += bone.centre.x;
        _lastSeenX = x / float(bones.size());
    }
    return bones;
}

std::optional<Vec3> AutoPlayer::PickBone(const std::vector<Sight::Bone>& bones) {
    const auto find = [&](BodyPart zone) -> std::optional<Vec3> {
        for (const Sight::Bone& bone : bones)
            if (bone.zone == zone) return bone.centre;
        return std::nullopt;
    };
    if (bones.empty()) return std::nullopt;
    if (const auto head = find(BodyPart::Head); head && _driver.Dice().Value() < _skill) return head;
    if (const auto trunk = find(BodyPart::Body)) return trunk;
    return bones[_driver.Dice().Range(0, int(bones.size()))].centre;
}

void AutoPlayer::TakeShot() {
    // The scope coming up, and the eye finding its way about it.
    _driver.Wait(_driver.Dice().Range(0.3f, 0.6f) * Lerp(2.0f, 1.0f, _skill));
    if (_game->State() != GameState::Aiming) return;
    if (const auto* target = NextCheckpoint<TutorialShootTarget>()) return ShootAt(target->GetComponent<Collider>()->WorldBounds().center);

    const Sight& sight = _sight;
    const std::vector<Sight::Prop> props = sight.Props();
    float left = -sight.Bounds().y, right = sight.Bounds().y;
    if (!props.empty()) {
        const float rowZ = props.front().centre.z + RowDepth;
        left = std::max(left, sight.AnglesTo({props.front().centre.x - 1.5f, LookHeight, rowZ}).y);
        right = std::min(right, sight.AnglesTo({props.back().centre.x + 1.5f, LookHeight, rowZ}).y);
    }
    const float aimed = _game->GetPlayerRifle().AimedAngles().y;
    Grip(std::min(left, aimed) - aimed, std::max(right, aimed) - aimed);

    std::optional<Vec3> target = PickBone(Look());
    if (!target && Search()) target = PickBone(Look());
    if (target) {
        const Vec3 miss{_driver.Dice().InsideUnitCircle() * WorstMiss * (1 - _skill), 0};
        PointAt(sight.AnglesTo(*target + miss));
        _driver.Wait(Lerp(0.6f, 0.35f, _skill));
        // The bot may have moved meanwhile: a steady hand follows it.
        if (const auto again = PickBone(Look()); again && _driver.Dice().Value() < _skill) {
            PointAt(sight.AnglesTo(*again + miss));
            _driver.Wait(0.2);
        }
    } else {
        PointAt(sight.AnglesTo(Guess()));
        _driver.Wait(Lerp(0.6f, 0.35f, _skill));
    }
    Release();
    if (_game->State() == GameState::Aiming) _driver.Wait(0.6);
}

bool AutoPlayer::Search() {
    const Sight& sight = _sight;
    const std::vector<Sight::Prop> props = sight.Props();
    if (props.empty()) return false;
    const float rowZ = props.front().centre.z + RowDepth;
    const double dwell = Lerp(0.7f, 0.25f, _skill);

    // Where it was last seen first, then across the row from the nearer end, a circle's width at a time.
    std::vector<float> stops;
    if (_lastSeenX) stops.push_back(*_lastSeenX);
    const float step = std::max(0.5f, 41.0f * std::tan(glm::radians(sight.CircleReach().y)) * 1.6f);
    const float from = props.front().centre.x - props.front().size.x * 0.5f, to = props.back().centre.x + props.back().size.x * 0.5f;
    std::vector<float> sweep;
    for (float x = from; x <= to + step * 0.5f; x += step) sweep.push_back(std::min(x, to));
    const float here = _lastSeenX.value_or(0);
    if (std::abs(here - sweep.back()) < std::abs(here - sweep.front())) std::ranges::reverse(sweep);
    stops.insert(stops.end(), sweep.begin(), sweep.end());

    // A keen eye looks everywhere; a careless one gives up after a glance or two.
    const int looks = std::max(1, int(std::round(Lerp(0.3f, 1.0f, _skill) * float(stops.size()))));
    for (int stop = 0; stop < looks && stop < int(stops.size()); ++stop) {
        if (_game->State() != GameState::Aiming) return false;
        if (PanTo(sight.AnglesTo({stops[stop], LookHeight, rowZ}), dwell)) return true;
    }
    return false;
}

bool AutoPlayer::PanTo(Vec2 angles, double dwell) {
    PointAt(angles);
    const double until = Time::Now() + dwell;
    while (Time::Now() < until && _game->State() == GameState::Aiming) {
        _driver.Step();
        if (!Look().empty()) return true;
    }
    return false;
}

Vec3 AutoPlayer::Guess() {
    const std::vector<Sight::Prop> props = _sight.Props();
    const float near = _lastSeenX.value_or(0);
    const auto distance = [&](const Sight::Prop& prop) { return std::abs(prop.centre.x - near); };
    // A barrel beside the bot hurts it through any cover; a keen player thinks of it.
    if (_lastSeenX && _driver.Dice().Value() < _skill) {
        for (const Sight::Prop& prop : props)
            if (prop.barrel && distance(prop) < BarrelReach) return prop.centre;
    }

    // Otherwise what is left of a cover: the one that the bot was last seen by, to break it, or any when it has not been seen.
    std::vector<std::pair<float, Vec3>> parts;
    for (const Sight::Prop& prop : props) {
        if (prop.barrel) continue;
        for (const Vec3& point : _sight.Standing(prop)) {
            // Rounds go through cover: at the height of a crouching body, beside where it was seen.
            parts.emplace_back(std::abs(point.x - near) + std::abs(point.y - CrouchedChest) + _driver.Dice().Value() * 0.5f, point);
        }
    }
    if (parts.empty()) {
        if (!props.empty()) return props[_driver.Dice().Range(0, int(props.size()))].centre;
        return _game->GetPlayerRifle().LineOfFire().origin + Axis::Forward * 40.0f;
    }
    if (!_lastSeenX) return parts[_driver.Dice().Range(0, int(parts.size()))].second;
    return std::ranges::min(parts, {}, [](const auto& part) { return part.first; }).second;
}

void AutoPlayer::Grip(float lowestYawOffset, float highestYawOffset) {
    const PlayerRifle& rifle = _game->GetPlayerRifle();
    const float perDegree = Canvas::ScaleFactor() / rifle.Sensitivity();
    const float width = Screen::Size().x, margin = width * 0.04f;
    const float lowest = margin - lowestYawOffset * perDegree, highest = width - margin - highestYawOffset * perDegree;
    _gripAt = {lowest <= highest ? Clamp(width * 0.5f, lowest, highest) : width * 0.5f, Screen::Size().y * 0.5f};
    _gripAngles = rifle.AimedAngles();
    _driver.FingerDown(Finger, _gripAt);
    _driver.Step();
    _gripped = true;
}

void AutoPlayer::PointAt(Vec2 angles) {
    const PlayerRifle& rifle = _game->GetPlayerRifle();
    const Vec2 turn = angles - _gripAngles;
    _driver.FingerMove(Finger, _gripAt + Vec2(turn.y, turn.x) / rifle.Sensitivity() * Canvas::ScaleFactor());
    _driver.Step();
}

void AutoPlayer::Release() {
    _driver.FingerUp(Finger);
    _driver.Step();
    _gripped = false;
}

void AutoPlayer::ShootAt(Vec3 point) {
    const Sight& sight = _sight;
    _gripAt = Screen::Size() * 0.5f;
    _gripAngles = _game->GetPlayerRifle().AimedAngles();
    _driver.FingerDown(Finger, _gripAt);
    _driver.Step();
    _gripped = true;
    PointAt(sight.AnglesTo(point));
    _driver.Wait(0.5);
    Release();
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
    const bool looks = _driver.Dice().Value() < Lerp(0.15f, 1, std::sqrt(_skill));
    if (!looks || !Exposure(here)) return {within(_driver.Dice().Range(-Range, Range)), false};

    // Behind the middle of a wide cover, which a shot or two at it still leaves standing, and away from where the bot last saw
    // the player: rounds go through cover, and it aims at where it lost sight of them.
    constexpr float Margin = 0.6f, Moved = 1.5f;  // Metres.
    std::vector<std::pair<float, float>> spots;
    for (float offset = -Range; offset <= Range; offset += Stride) {
        const float x = within(offset);
        const float sides = float(*Exposure(within(offset - Margin)) + *Exposure(within(offset + Margin)));
        const float stays = std::abs(x - here) < Moved ? 3 * _skill : 0;
        spots.emplace_back(float(*Exposure(x)) + sides * 0.25f + stays + _driver.Dice().Value(), x);
    }
    return {std::ranges::min(spots).second, true};
}

std::optional<int> AutoPlayer::Exposure(float x) const {
    // Judged as a player does: by the covers in front, against the rifle that the screen shows across the way.
    const Vec3 muzzle = _game->CurrentEnemy().Object().Position() + Axis::Up * 1.4f;
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Vec3 screen = camera->WorldToScreenPoint(muzzle);
    if (screen.z <= 0 || !Rect{0, 0, Screen::Size().x, Screen::Size().y}.Contains(Vec2(screen))) return std::nullopt;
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
