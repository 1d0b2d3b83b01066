/*
 * Shows a countdown in place of an ad and reports once whether it ran to its end. The playback
 * mode decides whether the routine closes the screen early, at the end, or leaves that to the
 * player, who can also close it at any time with the back key.
 */
#include "Scripts/foundation/sdk/local/PlaceholderAd.h"

#include "Engine/core/Format.h"
#include "Engine/platform/Input.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"

namespace Kestrane {

void PlaceholderAd::Describe(Fields& fields) {
    fields("_seconds", _seconds)("_status", _status)("_countdown", _countdown)("_continue", _continue);
    fields("_waitingText", _waitingText)("_watchedText", _watchedText);
}

void PlaceholderAd::Update() {
    if (Input::TakePress(Key::Escape)) Close();
}

Routine PlaceholderAd::CountDown(AdPlayback playback) {
    constexpr float DeclineSeconds = 0.5f;
    for (float elapsed = 0; elapsed < _seconds; elapsed += Time::UnscaledDelta()) {
        // Rounded up, so three seconds read 3, 2, 1 and never 0.
        _status->SetText(Format(_waitingText, CeilToInt(_seconds - elapsed)));
        _countdown->SetFillAmount(elapsed / _seconds);
        if (playback == AdPlayback::Decline && elapsed >= DeclineSeconds) Close();
        co_await NextFrame{};
    }
    _watched = true;
    _status->SetText(_watchedText);
    _countdown->SetFillAmount(1);
    _continue->SetActive(true);
    if (playback != AdPlayback::ByPlayer) Close();
}

// Later calls stop at the pending destruction, which keeps OnClosed to one call.
void PlaceholderAd::Close() {
    if (Object().IsDestroyPending()) return;
    Object().Destroy();
    OnClosed(_watched);
}

}  // namespace Kestrane
