/*
 * One test looks at boxes through a vision camera and checks the barriers found in the picture;
 * the other feeds in hand-made barrier data and checks where collectibles may go.
 */
#include "Scripts/match/collectibles/LevelVision.h"

#include "Engine/core/Format.h"
#include "Engine/render/Readback.h"
#include "Tests/support/GraphicsTest.h"

namespace Kestrane {
namespace {

class LevelVisionTest : public GraphicsTest {
protected:
    void AddCover(float left, float right, float top) {
        Spawn(R"({"layer": "Props", "MeshRenderer": {"mesh": "Cube"}})")
            .SetLocalPose({(left + right) / 2, top / 2, 6}, {}, {right - left, top, 1});
    }

    BarrierData Analyze() {
        app.GetRegistry().Components<LevelVision>();
        auto& vision = Spawn<LevelVision>(R"({"rotation": [0, 180, 0], "LevelVision": {"visionCamera": "."},
            "Camera": {"output": "OnDemand", "orthographic": true, "layers": "Props"}})");
        BarrierData result;
        vision.AnalyzeLevel({-8, 8}, 0.5f, 1, [&](const BarrierData& data) { result = data; });
        // The picture comes back with a delay. Returning sooner would hand out an empty result,
        // and the callback would later write to a local that is gone.
        RunFrames(Readback::Latency);
        return result;
    }
};

TEST_F(LevelVisionTest, RatesEachBarrierByItsDepth) {
    AddCover(-8, -5, 2);
    AddCover(-4, -3.2f, 2);
    AddCover(-2, -1.7f, 2);  // Too thin.
    AddCover(0, 2, 0.5f);    // Too low: the picture starts 0.1 up.
    AddCover(5, 8, 0.6f);

    const BarrierData data = Analyze();
    std::string found;
    for (const BarrierChunk& chunk : data.chunks.value())
        found += Format("{0}-{1}:{2} {3}; ", chunk.start, chunk.end, chunk.maxDistance, EnumName(chunk.CoverDanger()));
    // Cells are 0.1 wide from -8, so -4 to -3.2 is 40 to 47. Depth counts cells to the nearest
    // edge: 15 is half of 30 columns, while the last barrier is limited by its 5 visible rows.
    EXPECT_EQ(found, "0-29:15 Safe; 40-47:4 High; 130-159:5 Medium; ");
}

TEST(BarrierDataTest, SpreadsSpotsOverChunksAndGapsAwayFromThePlayer) {
    BarrierData data{.gridWidth = 42, .gridHeight = 16, .collectibleSize = 0.5f, .playerSize = 0.5f};
    EXPECT_TRUE(data.GetAllCollectibleSpawnPositions(3).empty()) << "the level was never read";

    data.chunks = {{{2, 11, 5}}};
    std::string found;
    for (const auto& [danger, position] : data.GetAllCollectibleSpawnPositions(3))
        found += Format("{0:F2} {1}; ", position.x, EnumName(danger));
    // Cells 2 to 11 span 0.2 to 1.2 and hold two spots of 0.5, centred at 0.45 and 0.95. None lies
    // between 1.95 and 3.95, around the player at 3.
    EXPECT_EQ(found, "0.45 Medium; 0.95 Medium; 1.45 Uncovered; 1.95 Uncovered; 3.95 Uncovered; ");
}

}  // namespace
}  // namespace Kestrane
