/*
 * Holds the geometry of the map and shows progress on its steps. Landing points are in screen
 * space; jumps and swims are worked out on a flat ground plane, reached by taking off a step's
 * height and undoing the slanted projection given by _axisX. Jump timing comes from projectile
 * motion between neighbouring steps, and swim paths bend round the circles of islands in the way.
 * Checkpoint indexes count from 1 and leave out the start, and they pair checkpoints with chests.
 * Check reports layouts that break what the calculations rely on.
 */
#include "Scripts/home/victory_path/VictoryPathLayout.h"

#include <algorithm>

#include "Engine/animation/Animator.h"
#include "Engine/core/Format.h"
#include "Engine/core/Log.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/UITween.h"
#include "Scripts/home/victory_path/VictoryPathTrack.h"
#include "Scripts/home/victory_path/VictoryPathWidgets.h"
#include "Scripts/progression/chests/ChestConfig.h"

namespace Kestrane {
namespace {

// Brings an angle into the range from 0 up to a full turn. fmod keeps the sign, so -90 degrees
// stays negative and needs the added turn to become 270.
float WrapToTurn(float angle) {
    const float turn = 2 * Pi;
    angle = std::fmod(angle, turn);
    return angle < 0 ? angle + turn : angle;
}

}  // namespace

// A step

void VictoryPathStep::Describe(Fields& fields) {
    fields("type", type)("stepHeight", stepHeight)("islandRadius", islandRadius)("reachedIndicator", _reachedIndicator);
    fields("passedTintTargets", _passedTintTargets)("passedCheck", _passedCheck)("chestParent", _chestParent);
    fields("chestAnimator", _chestAnimator)("chestClosed", _chestClosed)("chestOpen", _chestOpen);
}

void VictoryPathStep::ShowReached(bool reached, bool animated) {
    if (!_reachedIndicator) return;
    if (animated) {
        _reachedIndicator->FillTo(reached ? 1.f : 0.f);
    } else {
        _reachedIndicator->SetFill(reached ? 1.f : 0.f);
    }
}

void VictoryPathStep::ShowPassed(bool passed, bool animated) {
    const bool wasPassed = _passed.value_or(false);
    _passed = passed;
    for (const Ref<Graphic>& target : _passedTintTargets) {
        if (!target) continue;
        // A tint still running from an earlier call would go on writing its colour over the new
        // one.
        Tween::KillAll(target);
        const Color color = passed ? PassedColor : Color::White;
        if (animated) {
            UITween::Tint(*target, color, PassedFadeSeconds).SetUnscaled();
        } else {
            target->SetColor(color);
        }
    }
    if (!_passedCheck) return;
    _passedCheck->SetActive(passed);
    Tween::KillAll(_passedCheck);
    // The check pops only when the step becomes passed; repeating the same state leaves it still.
    // The other branch also restores full scale after a pop was cut short by KillAll.
    if (passed && !wasPassed && animated) {
        Tween::Scale(_passedCheck, 0.f, 1.f, PassedPopSeconds).SetEase(Ease::OutBack).SetUnscaled();
    } else {
        _passedCheck->SetLocalScale(1);
    }
}

// Null hides the chest. The closed animation is played even for the same chest, since an earlier
// opening may have left it open.
void VictoryPathStep::ShowChest(const ChestConfig* chest) {
    if (!_chestParent) return;
    _chestParent->SetActive(chest != nullptr);
    if (!chest) return;
    if (chest != _chest) {
        _chest = chest;
        if (_chestClosed) _chestClosed->SetSprite(chest->chestIcon);
        if (_chestOpen) _chestOpen->SetSprite(chest->openIcon);
    }
    if (_chestAnimator) _chestAnimator->Play(ClosedAnimation);
}

void VictoryPathStep::PlayChestOpening() {
    if (_chestAnimator) _chestAnimator->Play(OpeningAnimation);  // Its graph goes on to the opened idle.
}

// The layout

void VictoryPathLayout::Describe(Fields& fields) {
    fields("steps", _steps)("axisX", _axisX)("axisY", _axisY)("jumpGravity", _jumpGravity)("jumpApexClearance", _jumpApexClearance);
    fields("jumpSpeed", _jumpSpeed)("jumpTimeScale", _jumpTimeScale)("swimSpeed", _swimSpeed)("swimIslandMargin", _swimIslandMargin);
    fields("swimFlipDeadZone", _swimFlipDeadZone)("checkpointChests", _checkpointChests);
}

std::vector<int> VictoryPathLayout::GetCheckpointSteps() const {
    std::vector<int> checkpoints;
    // The start is a checkpoint too but has no chest, so the search begins at step 1.
    for (int step = 1; step < StepCount(); ++step) {
        if (_steps[step] && _steps[step]->type == VictoryPathStepType::Checkpoint) checkpoints.push_back(step);
    }
    return checkpoints;
}

Asset<ChestConfig> VictoryPathLayout::GetCheckpointChest(int checkpointIndex) const {
    if (_checkpointChests.empty() || checkpointIndex < 1) return {};
    // Indexes past the end repeat the last chest: with 2 chests, index 5 gives the second.
    return _checkpointChests[std::min(size_t(checkpointIndex), _checkpointChests.size()) - 1];
}

bool VictoryPathLayout::HasChestForEveryCheckpoint(std::string& error) const {
    const size_t checkpoints = GetCheckpointSteps().size();
    error.clear();
    if (checkpoints != _checkpointChests.size()) {
        error = Format("{0} checkpoints but {1} checkpoint chests", checkpoints, _checkpointChests.size());
    } else if (const auto empty = std::ranges::find_if(_checkpointChests, [](const auto& chest) { return !chest; });
               empty != _checkpointChests.end()) {
        error = Format("no chest for checkpoint {0}", empty - _checkpointChests.begin() + 1);
    }
    return error.empty();
}

bool VictoryPathLayout::Check() const {
    const std::string name = Object().Name();
    std::vector<std::string> problems;
    if (StepCount() < 2) problems.push_back("needs the start and at least one more step");
    for (int step = 0; step < StepCount(); ++step) {
        if (!_steps[step]) problems.push_back(Format("step {0} is not assigned", step));
    }
    // The first and last steps are dereferenced below, so this runs only when there are at least
    // two steps and none is unassigned.
    if (problems.empty()) {
        if (_steps.front()->type != VictoryPathStepType::Checkpoint) problems.push_back("the start (step 0) has to be a checkpoint");
        if (_steps.back()->type != VictoryPathStepType::Checkpoint) problems.push_back("the last step has to be a checkpoint");
    }
    // Zero here would make a jump or a swim that never ends.
    if (_jumpGravity <= 0 || _jumpTimeScale <= 0 || _swimSpeed <= 0 || _axisX.x == 0 || _axisX.y == 0)
        problems.push_back("jumpGravity, jumpTimeScale, swimSpeed and both parts of axisX must be above 0");
    for (const std::string& problem : problems) Log::Error(Format("[VictoryPath] Layout '{0}': {1}", name, problem));
    if (std::string error; !HasChestForEveryCheckpoint(error)) {
        Log::Error(Format("[VictoryPath] Track '{0}': {1}", name, error));
        problems.push_back(error);
    }
    return problems.empty();
}

// Steps out of range give the nearest end. The clamp needs at least one step to be valid.
VictoryPathStep& VictoryPathLayout::GetStep(int step) const { return *_steps.at(std::clamp(step, 0, StepCount() - 1)); }

Vec2 VictoryPathLayout::GetLandingPoint(int step) const { return Vec2(GetStepTarget(step).LocalPosition()); }

// Gives -1 when there is no such checkpoint, but an index past the last one gives the last, as
// with the chests.
int VictoryPathLayout::CheckpointStep(int checkpointIndex) const {
    const std::vector<int> checkpoints = GetCheckpointSteps();
    if (checkpoints.empty() || checkpointIndex < 1) return -1;
    return checkpoints[std::min(size_t(checkpointIndex), checkpoints.size()) - 1];
}

// Jumps

VictoryPathLayout::JumpStats VictoryPathLayout::GetJumpStats(int step) const {
    const Vec2 from = GetLandingPoint(step - 1), to = GetLandingPoint(step);
    const float h = GetStep(step).stepHeight - GetStep(step - 1).stepHeight;
    // Part of the screen offset is the difference in height, not distance. Taking h off first
    // leaves the distance d along the ground.
    const float d = glm::length(ToGround(to - from - Vec2(0, h)));
    const float g = _jumpGravity;
    if (d <= 0 || g <= 0) return {};
    // The square root is the lowest speed that can reach a point d away and h higher; a slower
    // _jumpSpeed is raised to it. With g = 10, h = 0 and d = 10 that is 10.
    const float v = std::max(_jumpSpeed, std::sqrt(g * (h + std::sqrt(h * h + d * d))));
    const float v2 = v * v;
    // Of the two angles that hit the target, the minus sign picks the flatter. At the lowest speed
    // the inner root is 0, and rounding could push it below, hence the max. In the example theta
    // is 45 degrees, and rise and fall are about 0.71 each.
    const float theta = std::atan((v2 - std::sqrt(std::max(v2 * v2 - g * (g * d * d + 2 * h * v2), 0.f))) / (g * d));
    const float rise = v * std::sin(theta) / g;
    return {.rise = rise, .fall = d / (v * std::cos(theta)) - rise};
}

float VictoryPathLayout::GetJumpTime(int step) const {
    const JumpStats stats = GetJumpStats(step);
    return stats.rise + stats.fall;
}

// Height above the straight line from start to landing, so it is 0 at both ends. g * rise is the
// upward launch speed, and the last term takes off the part of h that the line already covers.
// With g = 10, h = 0 and a rise of 0.71 the top is about 2.5.
float VictoryPathLayout::GetJumpHeight(int step, float elapsed) const {
    const JumpStats stats = GetJumpStats(step);
    const float total = stats.rise + stats.fall;
    if (total <= 0) return 0;
    const float h = GetStep(step).stepHeight - GetStep(step - 1).stepHeight;
    const float g = _jumpGravity;
    return g * stats.rise * elapsed - g * elapsed * elapsed / 2 - h * elapsed / total;
}

// The ground

Vec2 VictoryPathLayout::ToScreen(Vec2 ground) const {
    // Ground x runs along _axisX and ground y along its mirror image. With _axisX (4, 3), a is 5:
    // ground (5, 0) lands on (4, 3) and (0, 5) on (-4, 3).
    const float a = glm::length(_axisX);
    return {(ground.x - ground.y) / a * _axisX.x, (ground.x + ground.y) / a * _axisX.y};
}

// The exact inverse of ToScreen. It divides by both parts of _axisX, which is why Check rejects a
// zero in either.
Vec2 VictoryPathLayout::ToGround(Vec2 screen) const {
    const float a = glm::length(_axisX);
    const float across = screen.x / _axisX.x, along = screen.y / _axisX.y;
    return {(across + along) * a / 2, (along - across) * a / 2};
}

Vec2 VictoryPathLayout::GetIslandCentre(int step) const { return ToGround(GetLandingPoint(step) - Vec2(0, GetStep(step).stepHeight)); }

// Swims

std::vector<Vec2> VictoryPathLayout::GetSwimPath(Vec2 from, int goalStep) const {
    // The path is in ground coordinates, from the start to the goal's centre. Each round looks
    // from the last point for the nearest island in the way and adds corners round it; the detour
    // limit guarantees an end even if islands keep sending the path back.
    const Vec2 goal = GetIslandCentre(goalStep);
    std::vector<Vec2> path{from};
    for (int detours = 0;; ++detours) {
        const int island = FindBlockingIsland(path.back(), goal);
        if (island < 0) break;
        if (detours == MaxSwimDetours) {
            Log::Error(Format("[VictoryPath] Layout '{0}': no clear swim path to step {1} after {2} detours, swimming straight",
                              Object().Name(), goalStep, MaxSwimDetours));
            break;
        }
        AppendDetour(path, goal, island);
    }
    path.push_back(goal);
    return path;
}

// Intersects the segment with each island's circle and returns the one entered first, or -1. From
// (0, 0) to (10, 0) with radius 1 at (5, 0), disc is 100 and t is 0.4, so the circle is entered at
// x = 4.
int VictoryPathLayout::FindBlockingIsland(Vec2 from, Vec2 to) const {
    int blocking = -1;
    float nearest = 0;
    const Vec2 D = to - from;
    const float dd = glm::dot(D, D);
    if (dd <= 0) return -1;
    for (int step = 0; step < StepCount(); ++step) {
        const Vec2 centre = GetIslandCentre(step);
        const float r = GetStep(step).islandRadius;
        // An island holding either end cannot be swum round. This also leaves out the goal's own
        // island, whose centre is the target.
        if (glm::distance(from, centre) < r || glm::distance(to, centre) < r) continue;
        const Vec2 F = from - centre;
        const float b = glm::dot(D, F);
        const float disc = b * b - dd * (glm::dot(F, F) - r * r);
        if (disc <= 0) continue;
        const float t = (-b - std::sqrt(disc)) / dd;
        if (t < 0 || t > 1 || (blocking >= 0 && t >= nearest)) continue;
        blocking = step;
        nearest = t;
    }
    return blocking;
}

void VictoryPathLayout::AppendDetour(std::vector<Vec2>& path, Vec2 goal, int island) const {
    const Vec2 centre = GetIslandCentre(island);
    // The detour keeps to a wider circle than the one tested for blocking, which leaves room
    // between swimmer and island.
    const float R = GetStep(island).islandRadius * (1 + _swimIslandMargin);
    const Vec2 p = path.back() - centre, g = goal - centre;
    const float ap = std::atan2(p.y, p.x), ag = std::atan2(g.y, g.x);
    // Angles from the centre to the points where lines from the path's end and from the goal touch
    // the circle. A point inside the wider circle would give a ratio above 1, outside acos's
    // range; capped at 1, the angle is 0 and the arc starts at that point's own direction.
    const float tangentP = std::acos(std::min(R / glm::length(p), 1.f)), tangentG = std::acos(std::min(R / glm::length(g), 1.f));
    float start = 0, sweep = 0;
    for (const float e : {-1.f, 1.f}) {
        const float s = ap + e * tangentP;
        const float turn = e * WrapToTurn(e * (ag - e * tangentG - s));
        // The first side is taken as it is; the second replaces it only if its arc is shorter.
        if (e < 0 || std::abs(turn) < std::abs(sweep)) {
            start = s;
            sweep = turn;
        }
    }
    const int n = std::max(int(std::ceil(std::abs(sweep) / MaxArcStep)), 1);
    // Corners lie slightly outside the circle so that the lines between them touch it instead of
    // cutting through. For a delta of 60 degrees, reach is about 1.15 R.
    const float delta = sweep / float(n), reach = R / std::cos(delta / 2);
    for (int j = 0; j < n; ++j) {
        // Corners sit in the middle of each part: a 90 degree sweep in 3 parts puts them 15, 45
        // and 75 degrees from the start.
        const float angle = start + delta * (float(j) + 0.5f);
        path.push_back(centre + reach * Vec2(std::cos(angle), std::sin(angle)));
    }
}

// Showing the run

void VictoryPathLayout::ShowProgress(int step, bool animated) {
    for (int i = 0; i < StepCount(); ++i) {
        if (!_steps[i]) continue;
        // The current step is reached but not passed: at step 3, steps 0 to 3 are reached and 0 to
        // 2 passed.
        _steps[i]->ShowReached(i <= step, animated);
        _steps[i]->ShowPassed(i < step, animated);
    }
}

void VictoryPathLayout::ShowChests(const std::function<bool(int checkpointIndex)>& isOpened) {
    // The loop below never visits the start, so its chest is hidden here.
    if (!_steps.empty() && _steps.front()) _steps.front()->ShowChest(nullptr);
    const std::vector<int> checkpoints = GetCheckpointSteps();
    for (size_t k = 1; k <= checkpoints.size(); ++k) {
        const bool opened = isOpened(int(k));
        // Opened chests are hidden, not drawn open; a chest shows open only after
        // PlayChestOpening, until the next call here.
        GetStep(checkpoints[k - 1]).ShowChest(opened ? nullptr : GetCheckpointChest(int(k)).Get());
    }
}

void VictoryPathLayout::PlayChestOpening(int checkpointIndex) {
    if (const int step = CheckpointStep(checkpointIndex); step >= 0) GetStep(step).PlayChestOpening();
}

}  // namespace Kestrane
