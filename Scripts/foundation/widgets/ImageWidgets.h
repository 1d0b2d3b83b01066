#pragma once

#include "Engine/core/Random.h"
#include "Engine/ui/Image.h"

namespace Kestrane {

/// An image that shows where the enclosing mask is not.
class InvertedMask : public Image {
public:
    bool DrawsOutsideMask() const override { return true; }
};

/// Gives the image beside it a random colour whenever it is enabled, so that no two flames look alike.
class FlameUIRandomSeed : public Component {
    void OnEnable() override {
        if (auto* image = GetComponent<Image>()) image->SetColor({Random::Value(), Random::Value(), Random::Value(), image->Alpha()});
    }
};

}  // namespace Kestrane
