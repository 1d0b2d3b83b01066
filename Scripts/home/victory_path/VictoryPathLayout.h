#pragma once

#include "Engine/scene/Tween.h"

namespace Kestrane {

class Animator;
class ChestConfig;
class Graphic;
class Image;
class VictoryPathProgressStep;

KESTRANE_ENUM(VictoryPathStepType, Platform, Checkpoint);

/// One island of a layout. Its object's position is the landing point on top of the island.
class VictoryPathStep : public Component {
public:
    static constexpr const char* ClosedAnimation = "idle_closed";
    static constexpr const char* OpenedAnimation = "idle_opened";
    static constexpr const char* OpeningAnimation = "reward_open";
    static constexpr float PassedFadeSeconds = 0.4f, PassedPopSeconds = 0.3f;
    static constexpr Color PassedColor{128 / 255.f, 128 / 255.f, 128 / 255.f, 1};

    VictoryPathStepType type = VictoryPathStepType::Platform;
    float stepHeight = 0;    ///< Canvas units from the water up to the landing point.
    float islandRadius = 0;  ///< Ground units; swims go round it.

    void Describe(Fields& fields) override;

    void ShowReached(bool reached, bool animated);
    /// Greys the island once the figure has left it.
    void ShowPassed(bool passed, bool animated);
    /// Null hides the chest.
    void ShowChest(const ChestConfig* chest);
    void PlayChestOpening();

private:
    Ref<VictoryPathProgressStep> _reachedIndicator;
    std::vector<Ref<Graphic>> _passedTintTargets;
    Ref<SceneObject> _passedCheck, _chestParent;
    Ref<Animator> _chestAnimator;
    Ref<Image> _chestClosed, _chestOpen;  ///< The parts of the chest's rig that take the chest's own pictures.
    const ChestConfig* _chest = nullptr;
    std::optional<bool> _passed;
};

/// A track's map: its islands, how the ground is drawn, and how the figure jumps and swims across it. The template's name is the track's.
///
/// Positions are in the layout's own space (canvas units, y up). The ground is the sea's surface seen at an angle: a ground point
/// (gx, gy) is drawn at ((gx - gy) / |axisX| * axisX.x, (gx + gy) / |axisX| * axisX.y).
class VictoryPathLayout : public Component {
public:
    static constexpr int MaxSwimDetours = 16;
    static constexpr float MaxArcStep = 1.0471975803375244f;  ///< Radians of swim detour between two corners.

    struct JumpStats {
        float rise = 0, fall = 0;  ///< Seconds.
    };

    void Describe(Fields& fields) override;

    int StepCount() const { return int(_steps.size()); }
    /// The start is left out.
    std::vector<int> GetCheckpointSteps() const;
    /// A checkpoint beyond the list, owed from a longer track, gets the last chest.
    Asset<ChestConfig> GetCheckpointChest(int checkpointIndex) const;
    bool HasChestForEveryCheckpoint(std::string& error) const;
    /// Logs what an editor of the layout must fix; answers whether it is sound.
    bool Check() const;

    /// A step beyond the layout is its last.
    VictoryPathStep& GetStep(int step) const;
    SceneObject& GetStepTarget(int step) const { return GetStep(step).Object(); }
    Vec2 GetLandingPoint(int step) const;
    float GetIslandBaseY(int step) const { return GetLandingPoint(step).y - GetStep(step).stepHeight; }

    JumpStats GetJumpStats(int step) const;  ///< From the step before.
    float GetJumpTime(int step) const;
    float GetJumpRiseTime(int step) const { return GetJumpStats(step).rise; }
    /// Above the straight line between the two landing points; 0 at both ends.
    float GetJumpHeight(int step, float elapsed) const;
    float JumpTimeScale() const { return _jumpTimeScale; }
    float SwimSpeed() const { return _swimSpeed; }
    float SwimFlipDeadZone() const { return _swimFlipDeadZone; }

    Vec2 ToGround(Vec2 screen) const;
    Vec2 ToScreen(Vec2 ground) const;
    Vec2 GetIslandCentre(int step) const;  ///< On the ground.
    /// Ground points from `from` to the centre of the goal's island, going round the islands on the way.
    std::vector<Vec2> GetSwimPath(Vec2 from, int goalStep) const;

    void ShowProgress(int step, bool animated);
    void ShowChests(const std::function<bool(int checkpointIndex)>& isOpened);
    void PlayChestOpening(int checkpointIndex);

private:
    int FindBlockingIsland(Vec2 from, Vec2 to) const;
    void AppendDetour(std::vector<Vec2>& path, Vec2 goal, int island) const;
    int CheckpointStep(int checkpointIndex) const;

    std::vector<Ref<VictoryPathStep>> _steps;  ///< By step; the first is the start.
    Vec2 _axisX{0.894f, 0.447f};               ///< Canvas units of one ground unit along the ground's first axis.
    Vec2 _axisY{-0.894f, 0.447f};              ///< Kept for whoever edits the layout; the mirror of `axisX` is used.
    float _jumpGravity = 2400;                 ///< Canvas units a second squared.
    float _jumpApexClearance = 60;             ///< Kept for whoever edits the layout.
    float _jumpSpeed = 900;                    ///< Canvas units a second; raised when too low to reach.
    float _jumpTimeScale = 1;
    float _swimSpeed = 300;                             ///< Ground units a second.
    float _swimIslandMargin = 0.05f;                    ///< Share of an island's radius kept clear when swimming round it.
    float _swimFlipDeadZone = 0.25f;                    ///< Share of a swim's direction that must be sideways before the figure turns.
    std::vector<Asset<ChestConfig>> _checkpointChests;  ///< By checkpoint, the start left out.
};

}  // namespace Kestrane
