#pragma once

#include <vector>

#include "Engine/core/Ref.h"
#include "Engine/scene/Component.h"

namespace Kestrane {

class Image;

/// Dims what lies behind it, with its object's image. The first veil up keeps its colour; one that comes up while another is still
/// shown, as for a window opened from a window, dims only to `stackedAlpha`, so that the window beneath stays in sight.
class Veil : public Component {
public:
    void Describe(Fields& fields) override { fields("stackedAlpha", _stackedAlpha); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Gives the earliest veil shown its own alpha and every later one the lighter one.
    static void Restack();

    Ref<Image> _image;
    float _alpha = 1;
    float _stackedAlpha = 0.3f;
};

}  // namespace Kestrane
