#pragma once

#include "Scripts/foundation/audio/AudioClipExtended.h"
#include "Scripts/match/weapons/IHitable.h"

namespace Kestrane {

/// Sounds where a bullet or a blast strikes its object.
class AudioOnHit : public Component, public IHitable {
public:
    void Describe(Fields& fields) override { fields("_audio", _audio); }
    void Hit(Vec3 point, Vec3) override { PlaySound(_audio, point); }

private:
    Asset<AudioClipExtended> _audio;
};

}  // namespace Kestrane
