/*
 * Draws the level and the dummy's poses with one camera and feeds the pictures, which arrive on
 * later frames, to the level data. `RenderLevel` opens a batch and `InCurrentBatch` ties each
 * later read-back of level or pose to it, so it has to run before `RenderFakeEnemy`. Counting the
 * pixels of the real enemy stands apart from the batches and waits for its own read-back.
 */
#include "Scripts/match/bots/vision/BotHidingVision.h"

#include "Engine/core/Format.h"
#include "Engine/render/Readback.h"
#include "Engine/render/gl/MaskBuffer.h"
#include "Scripts/match/characters/Body.h"

namespace Kestrane {
namespace {

constexpr int MaxReadbackFrames = 120;
constexpr float BodyDepth = 1;  ///< Metres behind a body's position to which it may reach.

/// Each message is written out whole, so that a line of the log leads here.
template <class... Args>
void ReportError(std::string_view format, const Args&... args) {
    Log::Error(Format(format, args...));
}

std::string BoundsText(Vec2 bounds) { return Format("({0:F2}, {1:F2})", bounds.x, bounds.y); }

}  // namespace

template <class Handler>
auto BotHidingVision::InCurrentBatch(Handler handler) {
    // Call this once per request, after the batch number has been raised. A result from an older
    // batch leaves before the decrement, because `RenderLevel` has already reset the counter and
    // the result would otherwise be taken off the new batch's count.
    ++_pendingReadbacks;
    return [this, handler, batch = _renderBatchId](const auto& result) {
        if (batch != _renderBatchId) return;
        --_pendingReadbacks;
        handler(result);
    };
}

void BotHidingVision::OnDestroy() {
    // The quad is created under this object's parent, not under this object, so it is destroyed by
    // hand.
    if (_belowGroundVisionBlockerQuad) _belowGroundVisionBlockerQuad->Object().Destroy();
}

void BotHidingVision::SetMovingCovers(const std::vector<Ref<SceneObject>>& movingCovers) {
    _movingCovers.clear();
    _belowGroundBlockerBits = 1;
    for (const Ref<SceneObject>& cover : movingCovers) {
        if (MovingCoverCount() == MAX_MOVING_COVER_SLOTS) {
            return ReportError(
                "Enemy Side Level Vision: more than {0} moving covers on the enemy side, '{1}' onwards will read as static props",
                MAX_MOVING_COVER_SLOTS, cover->Name());
        }
        // Bit 0 stands for static props, so slot 0 gets 0b10 and slot 1 gets 0b100. With 31 slots
        // all 32 bits are in use. Two covers leave the blocker with 0b111, which `RenderLevel`
        // hands to the quad.
        const uint32_t bit = SlotToBit(MovingCoverCount());
        for (Renderer* renderer : cover->GetComponentsInChildren<Renderer>(Inactive::Include)) renderer->properties.objectBit = bit;
        _belowGroundBlockerBits |= bit;
        _movingCovers.push_back(cover);
    }
}

void BotHidingVision::UpdateBelowGroundVisionBlockerQuad(Vec2 moveBounds, float enemyZ) {
    if (!_belowGroundVisionBlockerQuad) {
        SceneObject& quad = SceneObject::Create("BelowGroundVisionBlockerQuad", Object().Parent());
        quad.SetLayer(LayerIndex("Props"));
        _belowGroundVisionBlockerQuad = &quad.AddComponent<MeshRenderer>();
        _belowGroundVisionBlockerQuad->SetMesh(Mesh::Quad());
        _belowGroundVisionBlockerQuad->SetEnabled(false);
    }
    SceneObject& quad = _belowGroundVisionBlockerQuad->Object();
    // Bounds of (-6, 4) give a centre of -1 and a width scale of 10. The quad stands 1 in front of
    // the enemy so that it is drawn over what lies behind it.
    quad.SetPositionAndRotation({(moveBounds.x + moveBounds.y) / 2, -0.5f, enemyZ - 1}, Quat());
    quad.SetLocalScale({moveBounds.y - moveBounds.x, 1, 1});
    _belowGroundVisionBlockerQuad->properties.objectBit = _belowGroundBlockerBits;
}

void BotHidingVision::RenderVision(LayerMask layers, float farClip, const std::function<void()>& render) {
    visionCamera->layers = layers;
    visionCamera->farClip = farClip;
    // The quad is enabled just around the drawing, so it does not show in ordinary frames. Layers
    // and far clip stay on the camera afterwards, which is why each caller passes its own.
    if (_belowGroundVisionBlockerQuad) _belowGroundVisionBlockerQuad->SetEnabled(true);
    Guarded(render);
    if (_belowGroundVisionBlockerQuad) _belowGroundVisionBlockerQuad->SetEnabled(false);
}

int BotHidingVision::CalculateLevelWidthPixels(Vec2 moveBounds, float planeZ) const {
    const SceneObject& eye = visionCamera->Object();
    float widestTangent = 0;
    for (const float x : {moveBounds.x, moveBounds.y}) {
        const Vec3 seen = eye.InverseTransformPoint({x, eye.Position().y, planeZ});
        if (seen.z <= 1e-5f) {
            ReportError("Enemy Side Level Vision: move bounds {0} do not project onto the enemy plane at z {1}", BoundsText(moveBounds),
                        planeZ);
            return 0;
        }
        widestTangent = std::max(widestTangent, std::abs(seen.x / seen.z));
    }
    const float pixelPitch = 2 * std::tan(visionCamera->fieldOfView * DegToRad / 2) / MASK_HEIGHT;
    // The picture is symmetric about the camera's axis, so the farther bound sets both halves. At
    // 90 degrees a pixel is 0.03125 of tangent; bounds (-5, 4) seen from x 0 at distance 10 reach
    // 16 pixels, and 16 + 32 + 0.5 rounds up to 49, hence 98 columns. The extra half lets the
    // middle of a pose at offset 0, column 32, reach the bound: it lies 16.5 pixels out.
    return 2 * CeilToInt(widestTangent / pixelPitch + EDGE_PADDING_COLUMNS + 0.5f);
}

void BotHidingVision::RenderLevel(const Body& enemy, Vec2 moveBounds, float planeZ) {
    UpdateBelowGroundVisionBlockerQuad(moveBounds, enemy.Object().Position().z);
    ++_renderBatchId;
    _pendingReadbacks = 0;
    // Done before the width is checked, so that a failed search leaves no columns and nothing
    // pending instead of the answers of the previous one.
    _levelData.InvalidateLevel();
    const int width = CalculateLevelWidthPixels(moveBounds, planeZ);
    if (width <= 0) return;

    if (!_maskBuffer || _maskBuffer->Width() != width) _maskBuffer = std::make_shared<MaskBuffer>(width, MASK_HEIGHT);
    // The far clip ends at the plane, since a prop behind it cannot hide a body standing there.
    RenderVision(LayerMask::Of({"Props"}), planeZ - Object().Position().z, [&] { visionCamera->RenderObjectBits(*_maskBuffer); });
    Readback::Request(this, *_maskBuffer, InCurrentBatch([this](const Readback::Words& mask) {
                          mask.failed ? ReportError("Enemy Side Level Vision: level mask readback failed")
                                      : _levelData.PackLevelMask(mask.values, mask.width);
                      }));
}

Routine BotHidingVision::RenderFakeEnemy(Body& fakeEnemy) {
    const auto poses = fakeEnemy.GetAvailablePoses();
    _levelData.ExpectPoses(int(poses.size()));
    for (int index = 0; index < int(poses.size()); ++index) {
        fakeEnemy.SetPose(poses[index].direction, poses[index].height);
        // Gives the new pose a frame to take effect before it is drawn.
        co_await NextFrame{};
        RenderPose(fakeEnemy, index);
    }
}

void BotHidingVision::RenderPose(const Body& fakeEnemy, int poseIndex) {
    if (!_poseTarget)
        _poseTarget = std::make_shared<RenderTarget>(MASK_HEIGHT, MASK_HEIGHT, RenderTargetOptions{.format = PixelFormat::R8});
    SceneObject& eye = visionCamera->Object();
    const Quat rest = eye.LocalRotation();
    const Vec3 offset = fakeEnemy.Object().Position() - eye.Position(), angles = ToEuler(eye.Rotation());
    // Turns the camera about the vertical until the dummy is in the middle of the square picture;
    // a dummy 3 to the right and 10 ahead needs about 16.7 degrees. Pitch and roll stay, and the
    // height is again 64 pixels, so that pose rows can be compared with level rows.
    eye.SetRotation(Euler(angles.x, std::atan2(offset.x, offset.z) * RadToDeg, angles.z));
    const LayerMask dummy = LayerMask::Of({"FakeBot"});
    RenderVision(dummy, glm::dot(offset, eye.Forward()) + BodyDepth, [&] { visionCamera->RenderSilhouettes(*_poseTarget, dummy); });
    // The level's width and its world positions are worked out from the camera's rotation, so the
    // turn must not outlast the drawing.
    eye.SetLocalRotation(rest);

    Readback::Request(this, *_poseTarget, 0, InCurrentBatch([this, poseIndex](const Readback::Pixels& pose) {
                          pose.failed ? ReportError("Enemy Side Level Vision: pose {0} readback failed", poseIndex)
                                      : _levelData.PackPoseMask(poseIndex, pose.values, pose.width, pose.height);
                      }));
}

Routine BotHidingVision::WaitForReadbacks() {
    // The routine also ends normally after a time-out, so its end does not prove that the masks
    // arrived.
    for (int frame = 0; _pendingReadbacks > 0 && frame < MaxReadbackFrames; ++frame) co_await NextFrame{};
    if (_pendingReadbacks > 0)
        ReportError("Enemy Side Level Vision: {0} readbacks did not complete within {1} frames", _pendingReadbacks, MaxReadbackFrames);
}

void BotHidingVision::CalculateColumnToWorldXMapping(const Body& enemyBody) {
    const SceneObject& eye = visionCamera->Object();
    // Needs the level mask to have arrived, because the table gets one entry per packed column,
    // and the camera to stand as it did in `RenderLevel`.
    _levelData.CalculateColumnToWorldXMapping(eye.Position(), eye.Rotation(), visionCamera->fieldOfView, enemyBody.Object().Position().z);
}

Routine BotHidingVision::CanSeeTarget(Vec2 moveBounds, float realEnemyZ, float fakeEnemyZ, std::function<void(bool)> onCounted,
                                      bool forgiving) {
    int count = -1;
    co_await CountEnemyVisiblePixels(moveBounds, realEnemyZ, fakeEnemyZ, [&count](int counted) { count = counted; });
    // The comparison is strict: when forgiving, 20 pixels still count as hidden and 21 as seen;
    // otherwise a single pixel is enough.
    onCounted(count < 0 || count > (forgiving ? FORGIVING_VISIBLE_PIXEL_THRESHOLD : 0));
}

Routine BotHidingVision::CountEnemyVisiblePixels(Vec2 moveBounds, float realEnemyZ, float fakeEnemyZ, std::function<void(int)> onCounted) {
    const int width = CalculateLevelWidthPixels(moveBounds, fakeEnemyZ);
    if (width <= 0) {
        ReportError("Enemy Side Level Vision: cannot count visible pixels for move bounds {0}", BoundsText(moveBounds));
        onCounted(-1);
        co_return;
    }

    RenderTarget target(width, MASK_HEIGHT, {.format = PixelFormat::R8});
    RenderVision(LayerMask::Of({"Player", "Props"}), realEnemyZ - Object().Position().z + BodyDepth,
                 [&] { visionCamera->RenderSilhouettes(target, LayerMask::Of({"Player"})); });
    // The handler writes to a local of this routine, so the request belongs to a local as well and
    // not to `this`, which may outlive the wait.
    const Tracked waiting;
    // Empty means that no result has come yet, which keeps a count of 0 apart from a time-out.
    std::optional<int> count;
    Readback::Request(waiting, target, 0, [&count](const Readback::Pixels& pixels) {
        if (pixels.failed) ReportError("Enemy Side Level Vision: visible pixel readback failed");
        count = pixels.failed ? -1 : int(pixels.values.size() - std::ranges::count(pixels.values, 0));
    });
    for (int frame = 0; !count && frame < MaxReadbackFrames; ++frame) co_await NextFrame{};
    if (!count) ReportError("Enemy Side Level Vision: visible pixel readback did not complete within {0} frames", MaxReadbackFrames);
    onCounted(count.value_or(-1));
}

}  // namespace Kestrane
