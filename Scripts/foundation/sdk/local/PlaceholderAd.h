#pragma once

#include "Engine/scene/Component.h"

namespace Kestrane {

class Image;
class Text;

/// How simulated ads end: by the player's tap, by themselves once watched, by themselves early, or there are none.
KESTRANE_ENUM(AdPlayback, ByPlayer, Watch, Decline, None);

/// The screen that stands where an ad would be. It counts as watched when it is closed after its countdown.
class PlaceholderAd : public Component {
public:
    Event<bool> OnClosed;  ///< Once, with whether it was watched.

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override { actions("Close", this, &PlaceholderAd::Close); }
    /// Ahead of the game's windows, which must not also see the back key.
    int ExecutionOrder() const override { return -1000; }

    void Play(AdPlayback playback) { StartRoutine(CountDown(playback)); }
    void Close();

private:
    void Update() override;
    Routine CountDown(AdPlayback playback);

    float _seconds = 3;  ///< Unscaled.
    Ref<Text> _status;
    Ref<Image> _countdown;       ///< Fills up.
    Ref<SceneObject> _continue;  ///< Appears at the end.
    std::string _waitingText;    ///< {0} is the seconds left.
    std::string _watchedText;

    bool _watched = false;
};

}  // namespace Kestrane
