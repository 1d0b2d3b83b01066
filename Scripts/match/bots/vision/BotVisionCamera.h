#pragma once

#include <memory>

#include "Engine/render/Camera.h"
#include "Engine/render/Readback.h"

namespace Kestrane {

/// A bot's eye: it turns its object's `Camera` to a target and takes small pictures in which only the watched body is lit.
/// An enabled camera belongs to a bot that watches all the time; a disabled one answers single questions.
class BotVisionCamera : public Component {
public:
    void Describe(Fields& fields) override { fields("_watchedLayers", _watchedLayers); }

    void SetTarget(SceneObject* target) { _target = target; }
    /// Turns to the given object, or else to its own target.
    void ForceUpdate(const SceneObject* target = nullptr);
    bool IsWatching() const { return GetComponent<Camera>()->IsEnabled(); }

    /// Takes a picture of what it faces, one byte a pixel, and hands it over on a later frame.
    void Look(Owner owner, std::function<void(const Readback::Pixels&)> onSeen);

private:
    void LateUpdate() override { ForceUpdate(); }
    RenderTarget& Render();

    LayerMask _watchedLayers;
    Ref<SceneObject> _target;
    std::shared_ptr<RenderTarget> _renderTexture;
};

}  // namespace Kestrane
