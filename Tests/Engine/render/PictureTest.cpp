/*
 * Draws small scenes and checks the result in two ways: by the colours of captured pictures at
 * chosen points of the world, and by the draw calls and triangles counted for a frame. Several
 * tests turn on the shadow map that keeps casters standing still: they let the scene settle for
 * some frames, move a caster or the camera, and look for shadows at the old and new places. Others
 * cover blending order, smoothed edges, batching, the lifetime of effect textures and the camera's
 * screen conversions.
 */
#include "Engine/render/Camera.h"
#include "Engine/render/FrameRenderer.h"
#include "Engine/render/MeshRenderer.h"
#include "Engine/render/ParticleSystem.h"
#include "Engine/render/PostEffects.h"
#include "Engine/render/RenderAssets.h"
#include "Engine/render/gl/Gl.h"
#include "Engine/render/passes/StillCasters.h"
#include "Tests/support/GraphicsTest.h"

namespace Kestrane {
namespace {

// The camera is a member, so it is spawned before each test body runs. It hangs 20 metres up over
// x 0, z 10 and looks straight down, which lets a test name a spot of ground by x and z.
class PictureTest : public GraphicsTest {
protected:
    // Screen points count y from the bottom and picture rows from the top, hence the flip: in a
    // picture 100 high, y 0 reads row 99. The point must lie inside the picture, and the camera
    // must stand where it stood when the picture was taken.
    glm::ivec3 ColorAt(const Bitmap& picture, Vec3 world) const {
        const Vec3 point = camera.WorldToScreenPoint(world);
        const uint8_t* pixel = picture.At(int(point.x), picture.height - 1 - int(point.y));
        return {pixel[0], pixel[1], pixel[2]};
    }

    // Clears the shared counters first, so the result covers a single frame.
    static DrawStats Draw() {
        Gl::Stats() = {};
        FrameRenderer::Draw();
        return Gl::Stats();
    }
    static int DrawCalls() { return Draw().drawCalls; }

    Camera& camera = Spawn<Camera>(R"({"position": [0, 20, 10], "rotation": [90, 0, 0], "Camera": {"background": "Color"}})");
};

TEST_F(PictureTest, TheSunCastsAShadowAwayFromItself) {
    Spawn(R"({"Environment": {"sunAngles": [45, 90]}, "children": [
        {"position": [0, -0.5, 10], "scale": [20, 1, 20], "MeshRenderer": {"mesh": "Cube", "tint": "#A0A0A0"}},
        {"position": [0, 2, 10], "MeshRenderer": {"mesh": "Sphere"}}]})");
    const Bitmap picture = FrameRenderer::Capture();
    // With the sun at 45 degrees, a ball 2 metres up shades the ground 2 metres to its side, at x
    // 2. The point at x -2 is the lit one to compare with, and 30 levels darker counts as shade.
    // Three metres along z the ground must be lit again.
    EXPECT_LT(ColorAt(picture, {2, 0, 10}).r, ColorAt(picture, {-2, 0, 10}).r - 30);
    EXPECT_NEAR(ColorAt(picture, {2, 0, 13}).r, ColorAt(picture, {-2, 0, 10}).r, 8);
}

TEST_F(PictureTest, TheShadowOfWhatStandsStillIsKeptAndFollowsItAtOnceWhenItMovesOrGoes) {
    Spawn(R"({"Environment": {"sunAngles": [45, 90]}, "children": [
        {"position": [0, -0.5, 10], "scale": [20, 1, 20], "MeshRenderer": {"mesh": "Cube", "tint": "#A0A0A0"}}]})");
    SceneObject& ball = Spawn(R"({"position": [0, 2, 10], "MeshRenderer": {"mesh": "Sphere"}})");
    // Takes a new picture at each call, so each answer shows the ball where it is by then, and
    // each call also draws a frame.
    const auto shaded = [&](Vec3 ground) {
        const Bitmap picture = FrameRenderer::Capture();
        return ColorAt(picture, ground).r < ColorAt(picture, {-2, 0, 10}).r - 30;
    };
    const auto settle = [] {
        // Runs one frame more than SettleFrames, as the bound is included.
        for (int frame = 0; frame <= StillCasters::SettleFrames; ++frame) FrameRenderer::Draw();
    };
    // Counted before anything is kept, while the shadow pass still draws the ground and the ball,
    // to compare with the settled frame.
    const int moving = Draw().triangles;
    settle();
    EXPECT_LT(Draw().triangles, moving) << "the shadow map no longer draws what stands still";
    EXPECT_TRUE(shaded({2, 0, 10}));

    // Three metres a step are more than the ball's shadow is wide, so the old spot must be lit as
    // soon as the new one is dark.
    ball.SetPosition({0, 2, 13});
    EXPECT_TRUE(shaded({2, 0, 13}));
    EXPECT_FALSE(shaded({2, 0, 10}));
    ball.SetPosition({0, 2, 16});  // moving now, and drawn over a copy of the rest
    EXPECT_TRUE(shaded({2, 0, 16}));
    EXPECT_FALSE(shaded({2, 0, 13}));

    settle();
    ball.SetActive(false);
    EXPECT_FALSE(shaded({2, 0, 13}));
}

TEST_F(PictureTest, ShadowsOfThingsMovingSideBySideFollowThemOverTheKeptOnes) {
    Spawn(R"({"Environment": {"sunAngles": [45, 90]}, "children": [
        {"position": [0, -0.5, 10], "scale": [20, 1, 20], "MeshRenderer": {"mesh": "Cube", "tint": "#A0A0A0"}},
        {"position": [-4, 2, 14], "MeshRenderer": {"mesh": "Sphere"}}]})");
    SceneObject& first = Spawn(R"({"position": [0, 2, 10], "MeshRenderer": {"mesh": "Sphere"}})");
    SceneObject& second = Spawn(R"({"position": [0, 2, 11], "MeshRenderer": {"mesh": "Sphere"}})");
    for (int frame = 0; frame <= StillCasters::SettleFrames; ++frame) FrameRenderer::Draw();
    Bitmap picture;
    // Reads the picture captured last, so one must be taken after each move and before the checks.
    const auto shaded = [&](float x, float z) { return ColorAt(picture, {x, 0, z}).r < ColorAt(picture, {-2, 0, 10}).r - 30; };
    // The sun puts each ball's shadow two metres to its side; the first move draws the kept map again, the later ones copy it.
    for (const float z : {13.0f, 16.0f, 10.0f}) {
        const float before = first.Position().z;
        first.SetPosition({0, 2, z});
        second.SetPosition({0, 2, z + 1});
        picture = FrameRenderer::Capture();
        EXPECT_TRUE(shaded(2, z) && shaded(2, z + 1)) << z;
        EXPECT_FALSE(shaded(2, before) || shaded(2, before + 1)) << z;
        EXPECT_TRUE(shaded(-2, 14)) << "the ball that stands still, at " << z;
    }
}

TEST_F(PictureTest, WhenOneOfTheKeptCastersMovesTheKeptShadowsOfTheRestStay) {
    // The high ball stands 5 metres up at x -3 and the one to be moved 2 metres up at x 0, so both
    // shadows fall at x 2, z 10. When the lower one leaves, that spot must stay dark. The third
    // ball shades z 6, far from the change.
    Spawn(R"({"Environment": {"sunAngles": [45, 90]}, "children": [
        {"position": [0, -0.5, 10], "scale": [20, 1, 20], "MeshRenderer": {"mesh": "Cube", "tint": "#A0A0A0"}},
        {"position": [-3, 5, 10], "MeshRenderer": {"mesh": "Sphere"}},
        {"position": [0, 2, 6], "MeshRenderer": {"mesh": "Sphere"}}]})");
    // On the same ray from the sun as the ball up high, so that both shade the same spot of the ground.
    SceneObject& ball = Spawn(R"({"position": [0, 2, 10], "MeshRenderer": {"mesh": "Sphere"}})");
    const auto settle = [] {
        for (int frame = 0; frame <= StillCasters::SettleFrames; ++frame) FrameRenderer::Draw();
    };
    Bitmap picture;
    const auto shaded = [&](float x, float z) { return ColorAt(picture, {x, 0, z}).r < ColorAt(picture, {-2, 0, 12}).r - 30; };
    settle();
    // Settling at the end of a round puts the ball among the kept casters again, so the second
    // round once more moves a kept one, now from 14 to 12.5.
    for (const float z : {14.0f, 12.5f}) {
        ball.SetPosition({0, 2, z});
        picture = FrameRenderer::Capture();
        EXPECT_TRUE(shaded(2, z)) << z;
        EXPECT_TRUE(shaded(2, 10)) << "the ball up high, which shades what the moving one shaded, at " << z;
        EXPECT_TRUE(shaded(2, 6)) << "the ball far from the one that moves, at " << z;
        settle();
        picture = FrameRenderer::Capture();
        EXPECT_TRUE(shaded(2, z) && shaded(2, 10) && shaded(2, 6)) << "all of them kept, at " << z;
    }
    // Taking the ball away must clear its own shadow and leave the other two.
    ball.SetActive(false);
    picture = FrameRenderer::Capture();
    EXPECT_FALSE(shaded(2, 12.5f));
    EXPECT_TRUE(shaded(2, 10) && shaded(2, 6));
}

TEST_F(PictureTest, WhileTheCameraJumpsAboutTheShadowsOfWhatStandsStillShowAndOnceItStopsTheyAreKeptAgain) {
    Spawn(R"({"Environment": {"sunAngles": [45, 90]}, "children": [
        {"position": [0, -0.5, 10], "scale": [20, 1, 20], "MeshRenderer": {"mesh": "Cube", "tint": "#A0A0A0"}},
        {"position": [0, 2, 10], "MeshRenderer": {"mesh": "Sphere"}}]})");
    const int unkept = Draw().triangles;
    for (int frame = 0; frame <= StillCasters::SettleFrames; ++frame) FrameRenderer::Draw();
    // Makes sure that the shadows are being kept before the jumps begin; otherwise the later
    // comparison with the same count would prove nothing.
    ASSERT_LT(Draw().triangles, unkept);
    Bitmap picture;
    const auto shaded = [&] { return ColorAt(picture, {2, 0, 10}).r < ColorAt(picture, {-2, 0, 10}).r - 30; };
    // Each jump leaves what the kept map was drawn for: it is drawn again for the first, and then the shadows are drawn straight.
    for (const float z : {15.0f, 5.0f, 15.0f, 5.0f}) {
        // The camera has to move before the capture, as ColorAt projects through its present
        // place. The shaded and the lit point stay the same while the view shifts by up to 10
        // metres.
        camera.Object().SetPosition({0, 20, z});
        picture = FrameRenderer::Capture();
        EXPECT_TRUE(shaded()) << z;
    }
    // This frame is not counted: it gives the kept map a chance to be drawn for the place where
    // the camera has stopped, and the next frame shows the saving.
    FrameRenderer::Draw();
    EXPECT_LT(Draw().triangles, unkept) << "the kept map is drawn again for the camera that stands";
    picture = FrameRenderer::Capture();
    EXPECT_TRUE(shaded());
}

TEST_F(PictureTest, BlendedSurfacesAreDrawnFarToNear) {
    // Turned by 90 degrees, the local z of -2 becomes a height of 2, so the red quad is nearer the
    // camera though it is listed first. Drawn last, with alpha 128 of 255, it gives 255 * 128 /
    // 255 = 128 red and leaves 127 of the blue; the other order would give another colour.
    Spawn(R"({"rotation": [90, 0, 0], "position": [0, 0, 10], "children": [
        {"position": [0, 0, -2], "MeshRenderer": {"mesh": "Quad", "materials": ["Materials/Transparent"], "tint": "#FF000080"}},
        {"MeshRenderer": {"mesh": "Quad", "materials": ["Materials/Transparent"], "tint": "#0000FF"}}]})");
    EXPECT_EQ(ColorAt(FrameRenderer::Capture(), {0, 0, 10}), glm::ivec3(128, 0, 127));
}

TEST_F(PictureTest, ASlantedEdgeIsSmoothed) {
    // Turned by 20 degrees, the square's sides run across the pixel grid, where a hard edge would
    // show as steps.
    Spawn(R"({"position": [0, 0, 10], "rotation": [0, 20, 0], "children": [
        {"rotation": [90, 0, 0], "scale": 6, "MeshRenderer": {"mesh": "Quad", "materials": ["Materials/Unlit"]}}]})");
    const Bitmap picture = FrameRenderer::Capture();
    const int inside = ColorAt(picture, {0, 0, 10}).r, outside = ColorAt(picture, {0, 0, 18}).r;
    ASSERT_GT(inside - outside, 100);
    int between = 0;
    // Steps from red byte to red byte, four bytes a pixel, and counts those at least 26 levels
    // away from both the square and the background.
    for (size_t red = 0; red < picture.pixels.size(); red += 4)
        between += picture.pixels[red] > outside + 25 && picture.pixels[red] < inside - 25;
    // The square's outline is some 1,300 pixels long; a hard edge would have no pixel between the two.
    EXPECT_GT(between, 500);
}

TEST_F(PictureTest, HundredsOfSmallMeshesShareADrawCallInEachPass) {
    for (int i = 0; i < 300; ++i) {
        auto& chunk = Spawn<MeshRenderer>(R"({"MeshRenderer": {}})");
        chunk.SetMesh(Mesh::Cube());
        // The two materials alternate, so cubes that share a draw call are not neighbours in spawn
        // order and have to be gathered by material.
        chunk.SetMaterials({Asset<Material>::Load(i % 2 ? "Materials/Lit" : "Materials/Metal")});
        chunk.Object().SetPosition({0, 0, 5 + i * 0.03f});
    }
    EXPECT_EQ(DrawCalls(), 4) << "one for the shadows, one for each material and the pass that smooths the edges";
}

TEST_F(PictureTest, GeometryMadeAnewEachFrameIsDrawnWhereItIsNow) {
    const auto red = [](glm::ivec3 color) { return color.r > 200 && color.g < 80; };
    SceneObject& box = Spawn(R"({"MeshRenderer": {"mesh": "Cube", "materials": ["Materials/Unlit"], "tint": "#FF0000"}})");
    // More frames than the storage that passes write in turn, and more geometry halfway, so that the storage is reused and grows;
    // and pictures taken again within a frame once the box has moved, which must not draw it where an earlier pass placed it.
    for (int frame = 0; frame < 16; ++frame) {
        if (frame == 8)
            for (int i = 0; i < 40; ++i) Spawn(R"({"position": [0, 0, 5], "MeshRenderer": {"mesh": "Sphere"}})");
        // Time moves on in every third round alone; the others capture again within the same
        // frame, after the box has moved.
        if (frame % 3 == 0) RunFrames();
        // The box changes sides each round. In round 3 it is at x 3, z 8.75, and the mirrored
        // point at x -3 lies where the box of round 2 stood, at z 8.5, so red there would mean
        // stale geometry.
        const Vec3 at(float(frame % 2 ? 3 : -3), 0, 8 + frame * 0.25f);
        box.SetPosition(at);
        const Bitmap picture = FrameRenderer::Capture();
        EXPECT_TRUE(red(ColorAt(picture, at))) << "frame " << frame;
        EXPECT_FALSE(red(ColorAt(picture, at * Vec3(-1, 1, 1)))) << "frame " << frame;
    }
}

// Looks through what the cache already holds and loads nothing, so asking doesn't change the
// answer.
bool IsLoaded(std::string_view path) {
    return std::ranges::any_of(AssetCache::Loaded(), [&](const auto& asset) { return asset.second == path; });
}

TEST_F(PictureTest, AnEffectsPictureIsReadWhenItIsMadeAndKeptWhileItLives) {
    // Drops what earlier tests may have left in the cache, without which the first check could
    // fail.
    ReleaseUnusedArt();
    ASSERT_FALSE(IsLoaded("Effects/Textures/Ring.png"));
    SceneObject& effect = Spawn(R"({"ParticleSystem": {"playOnEnable": false, "texture": "Ring"}})");
    // The flag is set after the spawn but before the first frame, which is early enough to keep
    // the picture from being read.
    Spawn<ParticleSystem>(R"({"ParticleSystem": {"playOnEnable": false, "texture": "Star"}})").drawnInWorld = false;
    RunFrames();
    EXPECT_TRUE(IsLoaded("Effects/Textures/Ring.png")) << "before its first burst";
    EXPECT_FALSE(IsLoaded("Effects/Textures/Star.png")) << "which the interface draws from its own pictures";
    ReleaseUnusedArt();
    EXPECT_TRUE(IsLoaded("Effects/Textures/Ring.png")) << "while the effect lives";
    effect.Destroy();
    RunFrames();
    ReleaseUnusedArt();
    EXPECT_FALSE(IsLoaded("Effects/Textures/Ring.png"));
}

TEST_F(PictureTest, ATemplatesEffectsCanHaveTheirPicturesReadBeforeAnyIsMade) {
    ReleaseUnusedArt();
    const auto effect = Template::FromJson(Json::Parse(R"({"ParticleSystem": {"texture": "Ring"}, "children": [
        {"ParticleSystem": {"texture": "Star"}}, {"active": false, "ParticleSystem": {"texture": "Plus"}}]})"));
    // The returned pointers are what keeps the textures loaded, as nothing is spawned from the
    // template. The inactive child's texture is among them too.
    std::vector<std::shared_ptr<const Texture>> held = ParticleSystem::HoldTextures(*effect);
    for (const char* path : {"Effects/Textures/Ring.png", "Effects/Textures/Star.png", "Effects/Textures/Plus.png"})
        EXPECT_TRUE(IsLoaded(path)) << path;
    held.clear();
    ReleaseUnusedArt();
    EXPECT_FALSE(IsLoaded("Effects/Textures/Star.png"));
}

TEST_F(PictureTest, NothingIsDrawnUnlessItIsShown) {
    // At x 300 the cube is far outside the view, so neither it nor a shadow of it may cost a draw
    // call.
    Spawn(R"({"position": [300, 0, 10], "MeshRenderer": {"mesh": "Cube"}})");
    EXPECT_EQ(DrawCalls(), 1) << "the pass that smooths the edges alone";
    PostEffects::Current().vignette = 0.5f;
    EXPECT_EQ(DrawCalls(), 1) << "which brings the lens effects too";

    Screen::SetShown(false);
    // Cleared after hiding the screen, as the draws above have left their counts.
    Gl::Stats() = {};
    RunFrames(3);
    EXPECT_EQ(Gl::Stats().drawCalls, 0);
}

TEST_F(PictureTest, AMissingTextureIsNamedOnce) {
    Spawn(R"({"position": [0, 0, 10], "ParticleSystem": {"burst": 1, "texture": "Nothing"}})");
    RunFrames();
    FrameRenderer::Draw();
    EXPECT_NE(TakeErrors().find("Effects/Textures/Nothing.png"), std::string::npos);
    FrameRenderer::Draw();
}

TEST_F(PictureTest, ScreenPointsAndRaysAgree) {
    const Vec3 world(2, 1, 13);
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vec3 screen = camera.WorldToScreenPoint(world);
        EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(screen), world), 1e-3f);
        // The ray is given x and y without the depth. Going along it by the distance from its
        // origin to the point must end at that point, which holds only if the ray passes through
        // it and its direction has length one.
        const Ray ray = camera.ScreenPointToRay(Vec2(screen));
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, world)), world), 1e-3f);
    }
}

}  // namespace
}  // namespace Kestrane
