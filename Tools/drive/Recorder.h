#pragma once

#include <string>
#include <vector>

#include "Engine/core/Log.h"
#include "Engine/core/Ref.h"
#include "Scripts/foundation/sdk/IPublisherSdk.h"

namespace Kestrane {

/// Keeps the log's lines, the analytics events and the sounds started of one launch until they are taken.
class Recorder : public Tracked {
public:
    struct LogLine {
        LogLevel level;
        std::string text;
    };

    Recorder();

    std::vector<LogLine> TakeLog() { return std::exchange(_log, {}); }
    std::vector<AnalyticsEvent> TakeEvents() { return std::exchange(_events, {}); }
    int LogCount() const { return int(_log.size()); }
    int EventCount() const { return int(_events.size()); }
    int SoundCount() const { return int(_sounds.size()); }
    /// The clips' resource paths, in the order they started.
    std::vector<std::string> TakeSounds() { return std::exchange(_sounds, {}); }

private:
    std::vector<LogLine> _log;
    std::vector<AnalyticsEvent> _events;
    std::vector<std::string> _sounds;
    Log::Listener _listener;
};

}  // namespace Kestrane
