/*
 * Finds a spot and pose in which the player cannot see the bot, and leaves the fake body there on
 * success. ByMasks works from rendered pictures: it lists the hidden offsets of all poses at once
 * and draws one. Nearby and Full instead put the fake body into one pose after another and ask the
 * vision about each, stopping at the first that is unseen. All three answer through `found`, which
 * stays empty when nothing fits; the loops of the latter two rely on it being empty at the start.
 */
#include "Scripts/match/bots/hiding/CoverSearch.h"

#include <numeric>

#include "Engine/core/Random.h"
#include "Engine/physics/Physics.h"
#include "Scripts/match/rails/MovingRail.h"

namespace Kestrane {
namespace {

constexpr float CoverProbeRadius = 0.75f;  ///< Metres. A spot with no prop this close to its line of sight is not worth a picture.
constexpr float CoverProbeLength = 5;      ///< Metres.

MovingRail* RailInSlot(const BotHidingVision& vision, int slot) {
    const SceneObject* cover = vision.GetMovingCover(slot);
    return cover ? cover->GetComponent<MovingRail>() : nullptr;
}

}  // namespace

float CoverSearch::DrawNearDistance(bool isTurnStart) const {
    const EnemyBehaviourConfig& preset = _bot.Behaviour();
    const Vec2 range = preset.NearCoverDistanceRange;
    // With the default preset this gives 5 * 1.2 = 6 m at the start of the turn and between 1.2
    // and 3.6 m later, so a faster bot looks further.
    return (isTurnStart ? preset.NearCoverDistanceTurnStart : Random::Range(range.x, range.y)) * preset.MoveSpeedMultiplier;
}

bool CoverSearch::IsInsideBounds(float x) const { return _bot.body.MoveBounds().x <= x && x <= _bot.body.MoveBounds().y; }

Routine CoverSearch::ByMasks(bool isRoundStart, bool isTurnStart, Result& found) {
    Body& dummy = _fake.GetBody();
    // Must be read together with the rendering of the level: ListCandidates measures from these
    // positions how far each cover has moved since.
    const std::vector<float> sliders = SliderPositions();
    _hidingVision.RenderLevel(_bot.body, _bot.body.MoveBounds(), dummy.Object().Position().z);
    // The pose masks are kept from one search to the next, and only a new round or missing masks
    // make them be rendered again.
    if (isRoundStart || !_hidingVision.LevelData().PoseMasksReady()) {
        _fake.MoveTo(_bot.Position());
        co_await _hidingVision.RenderFakeEnemy(dummy);
    }
    // The level data is complete only once the pictures have been read back, so nothing may be
    // looked up in it before this.
    co_await _hidingVision.WaitForReadbacks();
    _hidingVision.CalculateColumnToWorldXMapping(dummy);
    found = TakeOneOf(ListCandidates(sliders), isTurnStart);
}

std::vector<float> CoverSearch::SliderPositions() const {
    std::vector<float> positions(_hidingVision.MovingCoverCount());
    // A slot without a rail stays at 0 in every reading, so its shift comes out as 0.
    for (int slot = 0; slot < int(positions.size()); ++slot)
        if (MovingRail* rail = RailInSlot(_hidingVision, slot)) positions[slot] = rail->Slider().Position().x;
    return positions;
}

// Turns the offsets of each pose into the poses of each offset. If pose 0 is covered at offsets 4
// and 5 and pose 2 at 5, the result is 4 with {0} and 5 with {0, 2}.
std::map<int, std::vector<int>> CoverSearch::PosesByOffset(std::span<const int> poses, int layer) const {
    std::map<int, std::vector<int>> covered;
    for (const int pose : poses)
        for (const int offset : _hidingVision.LevelData().FindFullyCoveredOffsets(pose, layer)) covered[offset].push_back(pose);
    return covered;
}

std::vector<CoverSearch::Candidate> CoverSearch::ListCandidates(std::span<const float> slidersWhenRendered) const {
    const BotHidingLevelData& level = _hidingVision.LevelData();
    std::vector<int> allPoses(Body::GetAvailablePoses().size());
    std::iota(allPoses.begin(), allPoses.end(), 0);
    std::vector<Candidate> candidates;
    // Layer 0 holds the part of the level that stands still; the moving cover in slot n has layer
    // n + 1.
    for (const auto& [offset, poses] : PosesByOffset(allPoses, 0)) candidates.push_back({level.OffsetToWorldX(offset), poses});

    // A rider turns with its cover, so it must fit both ways round; and the cover has moved on since the picture was taken.
    const auto ridingPoses = Body::GetPoseIndicesForMovingCover();
    const std::vector<float> sliders = SliderPositions();
    // The covers may have been replaced while the search waited, so only slots present in both
    // readings are used.
    for (size_t slot = 0; slot < std::min(sliders.size(), slidersWhenRendered.size()); ++slot) {
        for (const auto& [offset, poses] : PosesByOffset(ridingPoses, int(slot) + 1)) {
            // An offset at x 1.5 whose slider went from 2.0 to 2.3 since the picture is now at
            // 1.8.
            const float x = level.OffsetToWorldX(offset) + sliders[slot] - slidersWhenRendered[slot];
            if (poses.size() == ridingPoses.size()) candidates.push_back({x, poses, RailInSlot(_hidingVision, int(slot))});
        }
    }
    // Tested after the shift, because a moving cover may have carried a spot out of the bot's
    // bounds.
    std::erase_if(candidates, [this](const Candidate& candidate) { return !IsInsideBounds(candidate.x); });
    return candidates;
}

CoverSearch::Result CoverSearch::TakeOneOf(std::vector<Candidate> candidates, bool isTurnStart) {
    if (candidates.empty()) {
        Log::Error("CoverSearch.ByMasks - No results!");
        return std::nullopt;
    }
    const float nearDistance = DrawNearDistance(isTurnStart);
    const auto isFar = [&](const Candidate& candidate) { return std::abs(candidate.x - _bot.Position().x) >= nearDistance; };
    // Far spots are dropped only if a near one remains. With a near distance of 3.6, distances 1,
    // 4 and 9 leave just the first, while 4 and 9 both stay.
    if (!std::ranges::all_of(candidates, isFar)) std::erase_if(candidates, isFar);

    const Candidate& chosen = Random::Pick(candidates);
    // The candidate holds indices into the available poses, not the poses themselves.
    const auto pose = Body::GetAvailablePoses()[Random::Pick(chosen.poses)];
    const CoverData spot{{chosen.x, 0, _fake.Spot().position.z}, pose.height, pose.direction};
    _fake.Take(spot);
    // A spot in the still part of the level has no rail, so this also takes the fake body off the
    // one it rode before.
    _fake.Attach(chosen.rail.Get());
    return spot;
}

Routine CoverSearch::Nearby(bool isTurnStart, Result& found) {
    const float nearDistance = DrawNearDistance(isTurnStart);
    std::vector<float> positions;
    for (const Ref<SceneObject>& cover : ShuffledCovers()) std::ranges::copy(AvailablePositions(*cover), std::back_inserter(positions));
    // Being stable, the partition keeps the shuffled order within the near and the far group: near
    // spots come first, but not in a predictable order.
    std::ranges::stable_partition(positions, [&](float x) { return std::abs(x - _bot.Position().x) < nearDistance; });
    co_await CheckPositions(positions, found);
}

Routine CoverSearch::Full(Result& found) {
    const CoverList covers = ShuffledCovers();
    // One cover is finished before the next is begun. The list held no empty entries at first, but
    // a cover may go while the checks wait.
    for (size_t i = 0; i < covers.size() && !found; ++i)
        if (covers[i]) co_await CheckPositions(AvailablePositions(*covers[i]), found);
}

CoverList CoverSearch::ShuffledCovers() const {
    CoverList covers = _bot.covers;
    std::erase_if(covers, std::logical_not{});
    Random::Shuffle(covers);
    return covers;
}

// Splits the width into slices and returns their middles. A cover four slices wide gives centres
// at -1.5, -0.5, 0.5 and 1.5 slices from its own; one narrower than half a slice gives none.
std::vector<float> CoverSearch::SliceCentres(float coverX, float coverWidth) {
    std::vector<float> centres;
    for (int i = 0; i < RoundToInt(coverWidth / SLICE_SIZE); ++i)
        centres.push_back(coverX + float(i) * SLICE_SIZE - (coverWidth - SLICE_SIZE) / 2);
    return centres;
}

std::vector<float> CoverSearch::AvailablePositions(const SceneObject& cover) {
    std::vector<float> positions = SliceCentres(cover.Position().x, cover.LocalScale().x);
    Random::Shuffle(positions);
    return positions;
}

Routine CoverSearch::CheckPositions(std::vector<float> positions, Result& found) {
    const LayerMask props = LayerMask::Of({"Props"});
    for (size_t i = 0; i < positions.size() && !found; ++i) {
        // Full runs only with the switch off, so the bounds limit Nearby alone.
        if (_bot.hiding->isEnabled && !IsInsideBounds(positions[i])) continue;
        const Vec3 position(positions[i], _bot.Position().y, _bot.Position().z);
        const Ray toViewer{position, Normalized(_vision.Origin() - position)};
        if (Physics::SphereCast(toViewer, CoverProbeRadius, CoverProbeLength, props)) co_await CheckPoses(position, found);
    }
}

// If every pose is seen, the fake body stays in the last one tried, which is why BotHiding puts it
// back after a failed check of its cover.
Routine CoverSearch::CheckPoses(Vec3 position, Result& found) {
    std::vector poses(Body::GetAvailablePoses().begin(), Body::GetAvailablePoses().end());
    Random::Shuffle(poses);
    bool seen = false;
    for (size_t i = 0; i < poses.size() && !found; ++i) {
        _fake.Take({position, poses[i].height, poses[i].direction});
        // The answer arrives while this routine waits, so the pose must not change before then.
        co_await _vision.CanSeeTarget([&seen](bool answer) { seen = answer; }, nullptr, false);
        if (!seen) found = CoverData{_fake.Spot().position, poses[i].height, poses[i].direction};
    }
}

}  // namespace Kestrane
