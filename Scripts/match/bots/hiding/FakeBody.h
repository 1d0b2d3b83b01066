#pragma once

#include "Scripts/match/bots/hiding/CoverData.h"
#include "Scripts/match/characters/Body.h"

namespace Kestrane {

class MovingRail;

/// Steers the hiding bot's invisible twin, on which spots are tried out and which the bot then follows. On a rail the twin rides
/// with the slider and faces the way it goes.
class FakeBody : public Tracked {
public:
    explicit FakeBody(Body& body);

    Body& GetBody() const { return *_body; }
    CoverData Spot() const;
    MovingRail* Rail() const { return _rail.Get(); }

    /// Both leave the rail.
    void MoveTo(Vec3 position);
    void Take(const CoverData& spot);
    /// Rides on that rail from where it stands; on none for null.
    void Attach(MovingRail* rail);

private:
    void FaceAlongRail(int railDirection);

    Ref<Body> _body;
    Ref<MovingRail> _rail;
};

}  // namespace Kestrane
