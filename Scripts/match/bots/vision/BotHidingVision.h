#pragma once

#include <memory>
#include <vector>

#include "Engine/render/Camera.h"
#include "Engine/render/MeshRenderer.h"
#include "Scripts/match/bots/vision/BotHidingLevelData.h"

namespace Kestrane {

class Body;

/// Sees the bot's side as the player does, to find every spot and pose in which the bot would be hidden. One search is `RenderLevel`,
/// `RenderFakeEnemy` unless the poses are known, `WaitForReadbacks`, `CalculateColumnToWorldXMapping`, then questions to `LevelData`.
/// Its camera is level and looks along +z; any pose must fit its field of view.
class BotHidingVision : public Component {
public:
    static constexpr int MASK_HEIGHT = BotHidingLevelData::MASK_HEIGHT;
    static constexpr int MAX_MOVING_COVER_SLOTS = 31;
    static constexpr int FORGIVING_VISIBLE_PIXEL_THRESHOLD = 20;
    static constexpr int EDGE_PADDING_COLUMNS = 32;  ///< Half a pose on each side of the range.

    void Describe(Fields& fields) override { fields("visionCamera", visionCamera); }

    /// Gives each moving cover a bit of its own in the level mask.
    void SetMovingCovers(const std::vector<Ref<SceneObject>>& movingCovers);
    int MovingCoverCount() const { return int(_movingCovers.size()); }
    SceneObject* GetMovingCover(int slot) const { return size_t(slot) < _movingCovers.size() ? _movingCovers[slot].Get() : nullptr; }

    /// Draws the props in front of the plane z = `planeZ`. Read-backs of earlier searches are ignored from now on.
    void RenderLevel(const Body& enemy, Vec2 moveBounds, float planeZ);
    /// Puts the dummy through every pose, one a frame, and draws each.
    Routine RenderFakeEnemy(Body& fakeEnemy);
    Routine WaitForReadbacks();
    void CalculateColumnToWorldXMapping(const Body& enemyBody);
    const BotHidingLevelData& LevelData() const { return _levelData; }

    /// Whether the player sees the real bot; when forgiving, a few stray pixels do not count. A failed count is taken as seen.
    Routine CanSeeTarget(Vec2 moveBounds, float realEnemyZ, float fakeEnemyZ, std::function<void(bool)> onCounted, bool forgiving);
    /// Reports -1 on failure.
    Routine CountEnemyVisiblePixels(Vec2 moveBounds, float realEnemyZ, float fakeEnemyZ, std::function<void(int)> onCounted);

private:
    void OnDestroy() override;

    static uint32_t SlotToBit(int slot) { return 1u << (slot + 1); }
    int CalculateLevelWidthPixels(Vec2 moveBounds, float planeZ) const;
    void UpdateBelowGroundVisionBlockerQuad(Vec2 moveBounds, float enemyZ);
    void RenderVision(LayerMask layers, float farClip, const std::function<void()>& render);
    void RenderPose(const Body& fakeEnemy, int poseIndex);
    /// Counts a read-back as pending, and wraps its handler to do nothing once a newer search has begun.
    template <class Handler>
    auto InCurrentBatch(Handler handler);

    Ref<Camera> visionCamera;

    BotHidingLevelData _levelData;
    std::vector<Ref<SceneObject>> _movingCovers;
    std::shared_ptr<MaskBuffer> _maskBuffer;
    std::shared_ptr<RenderTarget> _poseTarget;
    Ref<MeshRenderer> _belowGroundVisionBlockerQuad;  ///< Makes what is under the ground line count as covered, in every layer.
    uint32_t _belowGroundBlockerBits = 1;
    int _pendingReadbacks = 0;
    int _renderBatchId = 0;
};

}  // namespace Kestrane
