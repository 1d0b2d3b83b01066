/*
 * Keeps the application's focus, pause, quit and language state and passes requests on through
 * events. Vibrating and opening a page just raise an event, and a listener has to carry them out.
 * The setters for focus and pause store the new value before they notify, so a listener that asks
 * sees the state it is being told about.
 */
#include "Engine/platform/Device.h"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "Engine/core/AppOwned.h"
#include "Engine/core/Log.h"
#include "Engine/platform/Input.h"
#include "Engine/platform/Preferences.h"

namespace Kestrane {
namespace {

struct DeviceState {
    bool focused = true;
    bool paused = false;
    bool quitting = false;
    std::string language = "en-US";
    Event<bool> onFocusChanged;
    Event<bool> onPauseChanged;
    Event<HapticEffect> onVibrate;
    Event<const std::string&> onOpenUrl;
};

DeviceState& State() { return AppOwned<DeviceState>(); }

}  // namespace

Event<bool>& Device::OnFocusChanged() { return State().onFocusChanged; }
Event<bool>& Device::OnPauseChanged() { return State().onPauseChanged; }
Event<HapticEffect>& Device::OnVibrate() { return State().onVibrate; }
Event<const std::string&>& Device::OnOpenUrl() { return State().onOpenUrl; }
bool Device::IsPaused() { return State().paused; }
// Raises a flag for the main loop to read; nothing in this class lowers it again.
void Device::Quit() { State().quitting = true; }
bool Device::IsQuitting() { return State().quitting; }
void Device::Vibrate(HapticEffect effect) { State().onVibrate(effect); }

const std::string& Device::Language() { return State().language; }
void Device::SetLanguage(std::string tag) { State().language = std::move(tag); }

std::string Device::SystemLanguage() {
    // The first variable that is set and not empty decides. If it names the C locale, the later
    // ones aren't tried and the default applies.
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        // "de_DE.UTF-8@euro" is written "de-DE"; the C locale names no language.
        std::string tag(value, std::strcspn(value, ".@"));
        if (tag.empty() || tag == "C" || tag == "POSIX") break;
        std::ranges::replace(tag, '_', '-');
        return tag;
    }
    return "en-US";
}

bool Device::IsOnline() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    // Frees the whole list on either way out of the loop.
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> addresses(first, freeifaddrs);
    for (const ifaddrs* address = first; address; address = address->ifa_next) {
        // The loopback interface runs without any network, so it doesn't count.
        if ((address->ifa_flags & IFF_RUNNING) && !(address->ifa_flags & IFF_LOOPBACK)) return true;
    }
    return false;
}

void Device::OpenUrl(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        Log::Warning(fmt::format("[Device] Not a web address: \"{}\"", url));
        return;
    }
    Log::Info(fmt::format("[Device] Opening {}", url));
    State().onOpenUrl(url);
}

void Device::SetFocus(bool focused) {
    // Repeating the current state does nothing, so listeners hear of changes alone.
    if (std::exchange(State().focused, focused) == focused) return;
    // Comes before the event, so listeners run after the input has been released.
    if (!focused) InputFeed::ReleaseAll();
    State().onFocusChanged(focused);
}

void Device::SetPaused(bool paused) {
    if (std::exchange(State().paused, paused) == paused) return;
    // No frames run in the background, so this call wraps the listeners in a preferences frame of
    // its own. Save has to follow the event to include what they stored.
    Preferences::BeginFrame();
    State().onPauseChanged(paused);
    Preferences::Save();
    Preferences::EndFrame();
}

}  // namespace Kestrane
