/*
 * Points a camera at its target and reads back a silhouette picture of the watched layers. The
 * picture is drawn during the call to `Look`, so turn the camera with `ForceUpdate` first if it
 * must face something new.
 */
#include "Scripts/match/bots/vision/BotVisionCamera.h"

#include "Engine/render/gl/RenderTarget.h"

namespace Kestrane {

void BotVisionCamera::ForceUpdate(const SceneObject* target) {
    if (!target) target = _target.Get();
    if (target) Object().LookAt(target->Position());
}

void BotVisionCamera::Look(Owner owner, std::function<void(const Readback::Pixels&)> onSeen) {
    Readback::Request(std::move(owner), Render(), 0, std::move(onSeen));
}

RenderTarget& BotVisionCamera::Render() {
    const Camera& camera = *GetComponent<Camera>();
    // The size is taken from the camera at the first picture and kept from then on.
    if (!_renderTexture)
        _renderTexture =
            std::make_shared<RenderTarget>(camera.pictureSize.x, camera.pictureSize.y, RenderTargetOptions{.format = PixelFormat::R8});
    camera.RenderSilhouettes(*_renderTexture, _watchedLayers);
    return *_renderTexture;
}

}  // namespace Kestrane
