#pragma once

#include "Scripts/foundation/audio/AudioClipExtended.h"

namespace Kestrane {

class Body;

/// What the `Body` beside it sounds like: a step every stride along its line, shorter strides when crouched, a rustle of cloth when
/// crawling, and a thud when it falls as a ragdoll and lands.
class BodySounds : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Update() override;

    float Stride(float height) const;

    void HearFall();

    Asset<AudioClipExtended> _step, _crawl, _fall;
    // Metres between two sounds.
    float _standingStride = 0.8f, _crouchedStride = 0.55f, _crawlingStride = 0.7f;
    float _lowestStep = 0.3f;  ///< Height of the pose below which the body crawls.

    Ref<Body> _body;
    float _travelled = 0;  ///< Since the last sound.
    bool _falling = false, _landed = false;
};

}  // namespace Kestrane
