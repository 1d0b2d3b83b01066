#pragma once

#include "Engine/render/Camera.h"
#include "Scripts/match/collectibles/BarrierData.h"

namespace Kestrane {

/// Measures the cover on the player's side, as it stands now, from one orthographic picture of it.
class LevelVision : public Component {
public:
    void Describe(Fields& fields) override;

    /// `moveBound` is the level's smallest and largest x. The answer comes on a later frame.
    void AnalyzeLevel(Vec2 moveBound, float collectibleSize, float playerSize, std::function<void(const BarrierData&)> onLevelAnalyzed);

private:
    BarrierData LayOutGrid(Vec2 moveBound) const;

    Ref<Camera> visionCamera;                      ///< Looks along -z; all of its layers count as cover.
    float levelHeight = 1.6f;                      ///< Metres analysed.
    float levelOffsetY = 0.1f;                     ///< Metres from the ground to the bottom of the picture.
    float levelOffsetZ = 8;                        ///< The camera's z.
    float gridSize = 0.1f;                         ///< Metres a cell.
    int upscale = 1;                               ///< The picture is 2 to this power finer than the grid.
    float removeColumnsLessThanFromGround = 0.5f;  ///< Metres.
    float removeColumnsThinnerThan = 0.4f;         ///< Metres.
};

}  // namespace Kestrane
