/*
 * Fills three lists from the moment it is constructed: a log listener and two event subscriptions
 * append whatever arrives, and the lists grow until they are taken.
 */
#include "Tools/drive/Recorder.h"

#include "Scripts/foundation/audio/AudioManager.h"
#include "Scripts/foundation/sdk/QVKAnalytics.h"

namespace Kestrane {

Recorder::Recorder() : _listener([this](LogLevel level, std::string_view text) { _log.push_back({level, std::string(text)}); }) {
    QVKAnalytics::OnEventLogged().Subscribe(this, [this](const AnalyticsEvent& event) { _events.push_back(event); });
    AudioManager::OnClipStarted().Subscribe(this, [this](const AudioClip& clip) { _sounds.push_back(clip.Name()); });
}

}  // namespace Kestrane
