#pragma once

#include "Engine/scene/Component.h"

namespace Kestrane {

/// How simulated ads end: by the player's tap, by themselves once watched, by themselves early, or there are none.
KESTRANE_ENUM(AdPlayback, ByPlayer, Watch, Decline, None);

/// The screen that stands where an ad would be. It counts as watched when it is closed after its countdown.
class PlaceholderAd : public Component {
public:
    Event<bool> OnClosed;  ///< Once, with whether it was watched.

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override { actions("Close", this, &PlaceholderAd::Close); }

    void Play(AdPlayback playback) { StartRoutine(CountDown(playback)); }
    void Close();

private:
    Routine CountDown(AdPlayback playback);

    float _seconds = 3;  ///< Unscaled.
    bool _watched = false;
};

}  // namespace Kestrane
