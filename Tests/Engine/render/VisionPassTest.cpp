/*
 * Renders quads through an orthographic camera into small targets and reads the pixels back, to
 * check silhouettes, object bits and the readbacks themselves. A readback delivers its result to a
 * callback some frames after the request, so the tests draw, request, run Readback::Latency frames
 * and then compare. One pixel covers one metre, which lets the expected counts be read off the
 * quads' sizes.
 */
#include "Engine/render/Camera.h"
#include "Engine/render/MeshRenderer.h"
#include "Engine/render/Readback.h"
#include "Engine/render/gl/MaskBuffer.h"
#include "Tests/support/GraphicsTest.h"

namespace Kestrane {
namespace {

constexpr int Side = 8;  ///< Pixels, and metres: the camera sees x and y from -4 to 4.
constexpr int WatchedLayer = 5;

class VisionPassTest : public GraphicsTest {
protected:
    MeshRenderer& AddQuad(Rect area, float z, int layer = 0) {
        auto& quad = Spawn<MeshRenderer>(R"({"MeshRenderer": {"mesh": "Quad"}})");
        // The quad is scaled to the area's size about its centre, and a larger z is farther from
        // the camera.
        quad.Object().SetLocalPose({area.Center(), z}, {}, {area.Size(), 1});
        quad.Object().SetLayer(layer);
        return quad;
    }

    std::vector<uint8_t> See(int mipLevel = 0) {
        RenderTarget target(Side, Side, {.format = PixelFormat::R8, .mipmaps = true});
        camera.RenderSilhouettes(target, {1u << WatchedLayer});
        std::vector<uint8_t> seen;
        Readback::Request(camera, target, mipLevel, [&](const auto& pixels) { seen.assign(pixels.values.begin(), pixels.values.end()); });
        // The callback writes to a local by reference, so the frames must run before the method
        // returns.
        RunFrames(Readback::Latency);
        return seen;
    }

    Camera& camera = Spawn<Camera>(R"({"Camera": {"orthographic": true, "orthographicSize": 4, "output": "OnDemand"}})");
};

TEST_F(VisionPassTest, CountsOnlyThePixelsThatNothingOpaqueHides) {
    AddQuad({-2, -2, 4, 4}, 10, WatchedLayer);
    AddQuad({-4, -4, 8, 8}, 11);
    // The 4 by 4 quad fills 16 pixels, and the larger one lies behind it and hides nothing. The
    // cover then hides x below 0, half of the 16, until glass makes it see-through.
    EXPECT_EQ(std::ranges::count(See(), 255), 16);

    MeshRenderer& cover = AddQuad({-4, -4, 4, 8}, 5);
    EXPECT_EQ(std::ranges::count(See(), 255), 8);

    cover.SetMaterials({Asset<Material>::Load("Materials/Glass.json")});
    EXPECT_EQ(std::ranges::count(See(), 255), 16);
}

TEST_F(VisionPassTest, MipLevelAveragesBlocksWithRowZeroAtTheBottom) {
    AddQuad({-4, -4, 3, 2}, 10, WatchedLayer);
    // Level 1 has 4 by 4 texels of 2 by 2 pixels. The quad, 3 wide and 2 high, fills the first
    // block and half of the second, 255 / 2 = 127.5, and leaves the other 14 empty.
    const std::vector<uint8_t> seen = See(1);
    ASSERT_EQ(seen.size(), 16u);
    EXPECT_EQ(seen[0], 255);
    EXPECT_NEAR(seen[1], 128, 1);
    EXPECT_EQ(std::ranges::count(seen, 0), 14);
}

TEST_F(VisionPassTest, OverlappingObjectsOrTheirBits) {
    AddQuad({-4, -4, 4, 1}, 5).properties.objectBit = 2;
    AddQuad({-2, -4, 4, 1}, 9).properties.objectBit = 1u << 31;
    MaskBuffer mask(Side, Side);
    camera.RenderObjectBits(mask);
    std::vector<uint32_t> words;
    Readback::Request(camera, mask, [&](const auto& result) { words.assign(result.values.begin(), result.values.end()); });
    // The mask is begun again while the request is pending, yet the words expected are those drawn
    // before.
    mask.Begin();
    RunFrames(Readback::Latency);

    // The first quad covers pixels 0 to 3 of the bottom row and the second 2 to 5, so pixels 2 and
    // 3 carry both bits. The resize fills the rest with zeros.
    std::vector<uint32_t> expected{2, 2, 0x80000002, 0x80000002, 0x80000000, 0x80000000};
    expected.resize(Side * Side);
    EXPECT_EQ(words, expected);
}

TEST_F(VisionPassTest, ReadbacksArriveLaterOrNotAtAll) {
    const RenderTarget target(Side, Side);
    std::string arrived;
    Readback::Request(camera, target, 0, [&](const auto& pixels) { arrived += std::to_string(pixels.values.size()); });
    // The temporary owner is gone once this statement ends, so its callback must not run.
    Readback::Request(Tracked(), target, 0, [&](const auto&) { arrived += " orphan"; });
    Readback::Request(camera, target, 2, [&](const auto& pixels) { arrived += pixels.failed ? " no such level" : " read"; });
    RunFrames(Readback::Latency - 1);
    EXPECT_EQ(arrived, "");
    RunFrames();
    // 8 * 8 pixels of four bytes are 256 values. The target was made without asking for mipmaps,
    // so level 2 arrives as failed, in the order of the requests.
    EXPECT_EQ(arrived, "256 no such level");
}

}  // namespace
}  // namespace Kestrane
