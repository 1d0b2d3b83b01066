#pragma once

#include <map>

#include "Scripts/match/bots/hiding/FakeBody.h"
#include "Scripts/match/bots/vision/AIVision.h"
#include "Scripts/match/bots/vision/BotHidingVision.h"

namespace Kestrane {

/// The three ways to find a spot that the player cannot see. One that succeeds fills `found` and leaves the fake body there.
class CoverSearch {
public:
    static constexpr float SLICE_SIZE = 0.25f;  ///< Metres between the spots that are tried one by one.

    using Result = std::optional<CoverData>;

    CoverSearch(const BotContext& bot, AIVision& vision, BotHidingVision& hidingVision, FakeBody& fake)
        : _bot(bot), _vision(vision), _hidingVision(hidingVision), _fake(fake) {}

    /// Finds every covered spot from rendered masks and draws one, near ones first. The only search that uses moving covers.
    Routine ByMasks(bool isRoundStart, bool isTurnStart, Result& found);
    /// Tries the near spots of all covers, then the far ones.
    Routine Nearby(bool isTurnStart, Result& found);
    /// Tries one cover after another.
    Routine Full(Result& found);

    /// The middle of each slice of a cover, left to right.
    static std::vector<float> SliceCentres(float coverX, float coverWidth);

private:
    struct Candidate {
        float x;
        std::vector<int> poses;
        Ref<MovingRail> rail;
    };

    float DrawNearDistance(bool isTurnStart) const;
    bool IsInsideBounds(float x) const;

    std::vector<float> SliderPositions() const;
    std::map<int, std::vector<int>> PosesByOffset(std::span<const int> poses, int layer) const;
    std::vector<Candidate> ListCandidates(std::span<const float> slidersWhenRendered) const;
    Result TakeOneOf(std::vector<Candidate> candidates, bool isTurnStart);

    CoverList ShuffledCovers() const;
    static std::vector<float> AvailablePositions(const SceneObject& cover);
    Routine CheckPositions(std::vector<float> positions, Result& found);
    Routine CheckPoses(Vec3 position, Result& found);

    const BotContext& _bot;
    AIVision& _vision;
    BotHidingVision& _hidingVision;
    FakeBody& _fake;
};

}  // namespace Kestrane
