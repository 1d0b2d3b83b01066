#pragma once

#include "Engine/scene/Assets.h"
#include "Engine/ui/Sprite.h"

namespace Kestrane {

/// Base of the tuning assets that have a picture.
class IconAsset : public DataAsset {
public:
    void Describe(Fields& fields) override { fields("m_icon", m_icon); }
    const Asset<Sprite>& Icon() const { return m_icon; }

private:
    Asset<Sprite> m_icon;
};

}  // namespace Kestrane
