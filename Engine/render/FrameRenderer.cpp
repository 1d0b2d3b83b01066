#include "Engine/render/FrameRenderer.h"

#include "Engine/platform/Screen.h"
#include "Engine/render/Camera.h"
#include "Engine/render/Environment.h"
#include "Engine/render/gl/RenderTarget.h"
#include "Engine/render/passes/PostPass.h"
#include "Engine/render/passes/WorldPasses.h"
#include "Engine/scene/Assets.h"

namespace Kestrane::FrameRenderer {
namespace {

struct State {
    std::optional<RenderTarget> world;
    PostPass post;
    Event<const Camera&, const Viewpoint&> onWorldDrawn;
    Event<bool&> onPrepareOverlay;
    Event<> onOverlay;
    bool lensWarmed = false;
    std::optional<std::vector<std::pair<std::string, bool>>> unwarmed;  ///< Materials still to prepare, and whether in shadow.
};

RenderTarget& WorldTarget() {
    std::optional<RenderTarget>& world = AppOwned<State>().world;
    if (!world || world->Width() != Screen::Width() || world->Height() != Screen::Height())
        world.emplace(Screen::Width(), Screen::Height(), RenderTargetOptions{});
    return *world;
}

void BindClearScreen() {
    RenderTarget::BindScreen(Screen::Width(), Screen::Height());
    RenderTarget::Clear({0, 0, 0, 1});
}

/// Every way from the world's picture to the screen is taken once, covering the whole screen, so that none stalls a later frame on a
/// software driver: the first frame, or the lens's first pulse.
void WarmLens(State& state, RenderTarget& world) {
    if (std::exchange(state.lensWarmed, true)) return;
    const DrawStats counted = Gl::Stats();  // Preparation, which no frame needs.
    state.post.Warm(*world.Picture());
    Gl::Stats() = counted;
}

/// While the overlays hide the screen, after their first frame, the world's first frame is prepared a material a frame, so that a
/// level's first frame does not wait for the driver to build what it draws with.
void WarmSome(State& state) {
    if (!state.unwarmed) {
        // Taken from the back: in the sun's shadow first, as levels draw with those, and then out of it, as a preview's stage does.
        state.unwarmed.emplace();
        std::vector<std::pair<std::string, bool>> shadowed;
        for (const std::string& path : Assets::List("Materials")) {
            state.unwarmed->emplace_back(path, false);
            Guarded([&] {
                const Asset<Material> material = Asset<Material>::Load(path);
                if (material->shading == Shading::Lit && material->receiveShadows) shadowed.emplace_back(path, true);
            });
        }
        state.unwarmed->insert(state.unwarmed->end(), shadowed.begin(), shadowed.end());
        return;
    }
    if (!state.lensWarmed) {
        WarmLens(state, WorldTarget());
    } else if (!state.unwarmed->empty()) {
        const auto [path, shadowed] = state.unwarmed->back();
        state.unwarmed->pop_back();
        const DrawStats counted = Gl::Stats();
        Guarded([&] { AppOwned<WorldPasses>().Warm(*Asset<Material>::Load(path), shadowed, Environment::Current()); });
        Gl::Stats() = counted;
    }
    BindClearScreen();
}

void DrawWorld(const std::vector<Camera*>& cameras) {
    RenderTarget& world = WorldTarget();
    for (const Camera* camera : cameras) camera->Render(world);
    world.Resolve();

    BindClearScreen();
    State& state = AppOwned<State>();
    WarmLens(state, world);
    state.post.Draw(*world.Picture(), PostEffects::Current());
}

}  // namespace

void Draw() {
    for (Camera* camera : Camera::AllEnabled(CameraOutput::Picture)) camera->Render();
    bool covered = false;
    OnPrepareOverlay()(covered);
    // What the overlays hide whole is not worth drawing: a menu's page over the level behind it.
    const std::vector<Camera*> cameras = covered ? std::vector<Camera*>() : Camera::AllEnabled(CameraOutput::Screen);
    cameras.empty() ? BindClearScreen() : DrawWorld(cameras);
    if (covered) WarmSome(AppOwned<State>());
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
