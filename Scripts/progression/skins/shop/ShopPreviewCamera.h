#pragma once

#include <vector>

#include "Engine/render/Camera.h"

namespace Kestrane {

/// Films the character on show in the menus, but only while some page wants the picture.
class ShopPreviewCamera : public Component {
public:
    void Describe(Fields& fields) override { fields("previewCamera", _previewCamera); }

    void Register(Owner requester);
    void Unregister(const Owner& requester);
    /// For a `RawImage` in another template.
    Camera& GetCamera() const { return *_previewCamera; }

private:
    void OnCreate() override { Refresh(); }
    void Refresh() { _previewCamera->SetEnabled(!_requesters.empty()); }

    Ref<Camera> _previewCamera;
    std::vector<Owner> _requesters;
};

}  // namespace Kestrane
