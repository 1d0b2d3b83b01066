#include "Engine/render/FrameRenderer.h"

#include "Engine/platform/Screen.h"
#include "Engine/render/Camera.h"
#include "Engine/render/gl/RenderTarget.h"
#include "Engine/render/passes/PostPass.h"

namespace Kestrane::FrameRenderer {
namespace {

struct State {
    std::optional<RenderTarget> world;
    PostPass post;
    Event<const Camera&, const Viewpoint&> onWorldDrawn;
    Event<bool&> onPrepareOverlay;
    Event<> onOverlay;
    bool warmed = false;
};

RenderTarget& WorldTarget() {
    std::optional<RenderTarget>& world = AppOwned<State>().world;
    if (!world || world->Width() != Screen::Width() || world->Height() != Screen::Height())
        world.emplace(Screen::Width(), Screen::Height(), RenderTargetOptions{.samples = Samples});
    return *world;
}

void BindClearScreen() {
    RenderTarget::BindScreen(Screen::Width(), Screen::Height());
    RenderTarget::Clear({0, 0, 0, 1});
}

void Blit(const RenderTarget& world) {
    world.BindForReading();
    glBlitFramebuffer(0, 0, world.Width(), world.Height(), 0, 0, world.Width(), world.Height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void DrawWorld(const std::vector<Camera*>& cameras) {
    RenderTarget& world = WorldTarget();
    for (const Camera* camera : cameras) camera->Render(world);
    world.Resolve();

    BindClearScreen();
    State& state = AppOwned<State>();
    // Both ways are taken on the first frame, each covering the whole screen, so that neither stalls a later frame on a software
    // driver: the lens's first pulse, or the first frame after it.
    if (!std::exchange(state.warmed, true)) {
        const DrawStats counted = Gl::Stats();  // Preparation, which no frame needs.
        Blit(world);
        state.post.Warm(*world.Picture());
        Gl::Stats() = counted;
    }
    if (PostEffects::Current().IsActive()) return state.post.Draw(*world.Picture(), PostEffects::Current());
    Blit(world);
}

}  // namespace

void Draw() {
    for (Camera* camera : Camera::AllEnabled(CameraOutput::Picture)) camera->Render();
    bool covered = false;
    OnPrepareOverlay()(covered);
    // What the overlays hide whole is not worth drawing: a menu's page over the level behind it.
    const std::vector<Camera*> cameras = covered ? std::vector<Camera*>() : Camera::AllEnabled(CameraOutput::Screen);
    cameras.empty() ? BindClearScreen() : DrawWorld(cameras);
    OnOverlay()();
}

Bitmap Capture() {
    Draw();
    return RenderTarget::ReadScreen(Screen::Width(), Screen::Height());
}

Event<const Camera&, const Viewpoint&>& OnWorldDrawn() { return AppOwned<State>().onWorldDrawn; }
Event<bool&>& OnPrepareOverlay() { return AppOwned<State>().onPrepareOverlay; }
Event<>& OnOverlay() { return AppOwned<State>().onOverlay; }

}  // namespace Kestrane::FrameRenderer
