#pragma once

#include <string>

#include "Engine/core/Event.h"

namespace Kestrane {

/// The system's own haptic effects, numbered as Android numbers its view feedback.
enum class HapticEffect { LongPress = 0, VirtualKey = 1, TextHandleMove = 9 };

/// The phone around the game: its life cycle, its vibration motor and its browser.
class Device {
public:
    /// The game came to the front (true) or left it.
    static Event<bool>& OnFocusChanged();
    /// The game went to the background (true), where no frames run, or came back. What listeners store is committed straight after.
    static Event<bool>& OnPauseChanged();
    static bool IsPaused();

    /// Ends the game after this frame.
    static void Quit();
    static bool IsQuitting();

    /// Whether the device is on a network, which says nothing of what can be reached through it.
    static bool IsOnline();

    /// The language and region in which the device writes numbers, as a tag such as "en-US", "de-DE" or "pt-BR". It is "en-US" until
    /// the launch sets it, which keeps a test or a driven run the same on every machine.
    static const std::string& Language();
    static void SetLanguage(std::string tag);
    /// What the system's settings name (LC_ALL, LC_NUMERIC, then LANG), as such a tag; "en-US" when they name none.
    static std::string SystemLanguage();

    static void Vibrate(HapticEffect effect);
    /// Shows a web page in the system's browser. Anything but an http or https address is refused with a warning.
    static void OpenUrl(const std::string& url);
    /// The requests above, for whatever carries them out: the desktop window, or a test that records them.
    static Event<HapticEffect>& OnVibrate();
    static Event<const std::string&>& OnOpenUrl();

    // Called by the window, or by a test that stands in for one.
    static void SetFocus(bool focused);
    static void SetPaused(bool paused);
};

}  // namespace Kestrane
