#include "Scripts/foundation/sdk/local/PlaceholderAd.h"

namespace Kestrane {

void PlaceholderAd::Describe(Fields& fields) { fields("_seconds", _seconds); }

Routine PlaceholderAd::CountDown(AdPlayback playback) {
    constexpr float DeclineSeconds = 0.5f;
    for (float elapsed = 0; elapsed < _seconds; elapsed += Time::UnscaledDelta()) {
        if (playback == AdPlayback::Decline && elapsed >= DeclineSeconds) Close();
        co_await NextFrame{};
    }
    _watched = true;
    if (playback != AdPlayback::ByPlayer) Close();
}

void PlaceholderAd::Close() {
    if (Object().IsDestroyPending()) return;
    Object().Destroy();
    OnClosed(_watched);
}

}  // namespace Kestrane
