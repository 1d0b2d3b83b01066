/*
 * Adds a console tab that drives a Victory Path run by hand: it loads test calendars, moves the
 * clock, edits the step and hearts, and plays matches without a battle. Commands write straight
 * into the manager's private state or shift the device clock, then end in Refresh(), which lets
 * the manager re-evaluate the run and tells its listeners. Time moves forward only, by adding to
 * the clock's cheat offset, until the clock is reset.
 */
#include "Scripts/home/victory_path/VictoryPathCheats.h"

#include "Scripts/foundation/console/Cheats.h"
#include "Scripts/foundation/storage/LocalStorage.h"
#include "Scripts/home/calendar/LiveOpsCalendar.h"
#include "Scripts/home/victory_path/VictoryPathManager.h"
#include "Scripts/match/flow/MatchInfo.h"
#include "Scripts/match/rating/RatingHelper.h"

namespace Kestrane {
namespace {

constexpr int TestWindowCount = 4;
constexpr int TestWindowHours = 48;

void Warn(const std::string& text) { Log::Warning("[VictoryPathCheats] " + text); }

}  // namespace

VictoryPathCheats::VictoryPathCheats(VictoryPathManager& manager, LiveOpsCalendar& calendar, DeviceClock& clock)
    : _manager(manager), _calendar(calendar), _clock(clock) {
    Cheats(this, CheatSource::VictoryPath, "Victory Path")
        .Info("Run", [this] { return DescribeRun(); })
        .Command("Load Calendar (back to back)", [this] { LoadCalendar(TimeSpan::Zero()); })
        .Command("Load Calendar (12 h gaps)", [this] { LoadCalendar(TimeSpan::FromHours(12)); })
        .Command<int>("Set Step", "step", [this](int step) { SetStep(step); })
        .Command<int>("Set Hearts", "hearts", [this](int hearts) { SetHearts(hearts); })
        .Info("Clock", [this] { return DescribeClock(); })
        .Command<int>("Forward (minutes)", "minutes", [this](int minutes) { Forward(TimeSpan::FromMinutes(minutes)); })
        .Command("Forward to Next Run", [this] { ForwardToNextRun(); })
        .Command<int>("Set Time Left (seconds)", "seconds", [this](int seconds) { SetTimeLeft(seconds); })
        .Command("Force Run End", [this] { SetTimeLeft(-1); })
        .Command("Reset Clock", [this] { ResetClock(); })
        .Command("Reset Progress", [this] { ResetProgress(); })
        .Command("Play Match: Win", [this] { PlayMatch(true); })
        .Command("Play Match: Lose", [this] { PlayMatch(false); });
}

std::string VictoryPathCheats::DescribeRun() const {
    return Format(R"({0}, step {1}, hearts {2}/{3}, left {4:d\.hh\:mm\:ss})", _manager.Phase(), _manager.Step(), _manager.Hearts(),
                  _manager.MaxHearts(), _manager.TimeLeft());
}

std::string VictoryPathCheats::DescribeClock() const {
    return Format(R"({0:yyyy-MM-dd HH:mm:ss} UTC, ahead by {1:d\.hh\:mm\:ss})", _clock.UtcNow(), _clock.CheatOffset);
}

void VictoryPathCheats::LoadCalendar(TimeSpan gap) {
    std::vector<CalendarEvent> events;
    // The first window opened an hour ago, so a run can be on at once. With 12 h gaps it ends 47 h
    // from now and the second starts 59 h from now.
    DateTime start = _clock.UtcNow().AddHours(-1);
    for (int i = 0; i < TestWindowCount; ++i) {
        events.emplace_back(CalendarRunSchedule::EventTitle, start, start.AddHours(TestWindowHours));
        start = events.back().End() + gap;
    }
    _calendar.SetEvents(events);
    Refresh();
}

void VictoryPathCheats::SetStep(int step) {
    VictoryPathState& state = _manager._state;
    if (!state.inRun) return;
    const VictoryPathTrack& track = _manager.Track();
    const int reachedBefore = track.GetReachedCheckpointCount(state.step);
    state.step = std::clamp(step, 0, track.StepCount());
    // Lowered with the step but not raised, so after a forward move the map still has steps to
    // walk.
    state.shownStep = std::min(state.shownStep, state.step);

    const int reached = track.GetReachedCheckpointCount(state.step);
    if (reached < reachedBefore) _manager.ResetSegment();
    // Passes through each newly reached checkpoint in order: when the count goes from 0 to 2,
    // checkpoints 1 and 2 are both reached. After a move back the loop does nothing.
    for (int checkpoint = reachedBefore + 1; checkpoint <= reached; ++checkpoint) _manager.ReachCheckpoint(checkpoint);

    const bool atEnd = state.step == track.StepCount();
    if (atEnd != state.completed) _manager.SetCompleted(atEnd);
    // The out-of-hearts choice makes no sense at the end of the track or with hearts left.
    if (atEnd || state.hearts > 0) state.outOfHeartsPending = false;
    _manager.SaveAndNotify();
    Refresh();
}

void VictoryPathCheats::SetHearts(int hearts) {
    if (!_manager.IsPlayable()) return;
    _manager._state.hearts = std::clamp(hearts, 0, _manager.MaxHearts());
    // Setting 0 hearts opens the out-of-hearts choice, and any higher number closes it.
    _manager._state.outOfHeartsPending = _manager.Hearts() == 0;
    _manager.SaveAndNotify();
    Refresh();
}

void VictoryPathCheats::Forward(TimeSpan span) {
    if (span <= TimeSpan::Zero()) return;
    _clock.CheatOffset += span;
    Refresh();
}

void VictoryPathCheats::ForwardToNextRun() {
    const auto wait = _manager.TryGetTimeUntilNextRun();
    if (!wait) return Warn("No run is scheduled");
    Forward(*wait);
}

void VictoryPathCheats::SetTimeLeft(int seconds) {
    if (!_manager._state.inRun) return Warn("No run is on");
    // With an hour left and 60 asked for, the excess is 59 minutes. "Force Run End" passes -1,
    // which lands one second past the end.
    const TimeSpan excess = _manager.TimeLeft() - TimeSpan::FromSeconds(seconds);
    if (excess <= TimeSpan::Zero()) return Warn("The run already has that little time left; the clock only goes forward");
    // The run counts from the latest time it has seen, which a reset clock may lag behind: the clock goes to that time first.
    Forward(_manager.RunNow() + excess - _manager.Now());
}

void VictoryPathCheats::ResetClock() {
    _clock.CheatOffset = TimeSpan::Zero();
    Refresh();
}

void VictoryPathCheats::ResetProgress() {
    _manager._state = {};
    _manager.SaveAndNotify();
    // Deleted after SaveAndNotify(), so that what is saved there does not stay behind.
    LocalStorage::DeleteKey(VictoryPathPersistence::Key);
    Refresh();
}

void VictoryPathCheats::PlayMatch(bool won) {
    if (_manager.IsOutOfHeartsPending()) return Warn("Pick a way on from the out-of-hearts choice first");
    const int arena = _manager._ratingHelper->CurrentLeague();
    // Both calls get the same battle identifier, so the result belongs to the match just begun.
    _manager.BeginMatch(arena, arena, MatchInfo::Current().BattleUuid);
    _manager.ApplyMatch(won, MatchInfo::Current().BattleUuid);
    Refresh();
}

void VictoryPathCheats::Refresh() {
    _manager.Refresh(LocalStorage::GetLevel());
    // Raised even when the manager found nothing to change, so an open map redraws after each
    // command that gets this far.
    _manager.StateChanged();
}

}  // namespace Kestrane
