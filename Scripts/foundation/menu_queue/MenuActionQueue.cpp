/*
 * Decides which registered providers may take over the home screen, and runs them one after
 * another. StartRun opens a run, CollectAndAdvance asks the providers and sorts the willing ones,
 * and Advance starts the next until none is left and FinishRun goes idle. An action hands control
 * back through its done callback; Tick handles slow providers, a provider that is gone and the
 * return to the home tab. Calls into providers can start another run, so afterwards _runId or the
 * action number tells whether the old one still stands.
 */
#include "Scripts/foundation/menu_queue/MenuActionQueue.h"

#include "Engine/core/Format.h"
#include "Engine/core/Log.h"
#include "Engine/core/Time.h"
#include "Engine/scene/Frame.h"
#include "Scripts/foundation/console/Cheats.h"

namespace Kestrane {
namespace {

constexpr std::string_view LogTag = "[MenuQueue]";

// The tag fills {0}, so a caller's own arguments start at {1}.
template <class... Args>
void Warn(std::string_view text, const Args&... args) {
    Log::Warning(Format(text, LogTag, args...));
}

/// A provider that is gone, or that throws, has nothing to show.
bool WantsToRun(const Ref<IMenuActionProvider>& provider, MenuContext context) {
    bool wants = false;
    if (provider) Guarded([&] { wants = provider->WantsToRun(context); });
    return wants;
}

}  // namespace

MenuActionQueue::MenuActionQueue(MenuActionConfig& config) : _config(&config) {
    OnPhase(Phase::Update).Subscribe(this, &MenuActionQueue::Tick);
    DeclareCheats();
}

void MenuActionQueue::DeclareCheats() {
    Cheats(this, CheatSource::MenuQueue, "Menu")
        .Command("Dump last run", [this] { DumpLastRun(); })
        .Command("Start match-return run", [this] { StartRun(MenuContext::MatchReturn); })
        .Command("Block queue", [this] { BlockQueue(); })
        .Command("Release queue", [this] { ReleaseQueue(); })
        .Info("Queue state", [this] { return StateSummary(); })
        .Info("Last run", [this] { return LastRunSummary(); });
}

void MenuActionQueue::Register(Ref<IMenuActionProvider> provider) {
    // Entries whose provider is gone are cleared out here; null and repeated registrations are
    // ignored.
    std::erase(_providers, nullptr);
    if (provider && std::ranges::find(_providers, provider) == _providers.end()) _providers.push_back(std::move(provider));
}

void MenuActionQueue::Unregister(const IMenuActionProvider* provider) {
    std::erase(_providers, provider);
    // Waiting candidates leave without an OnDropped call.
    std::erase_if(_pending, [provider](const Candidate& candidate) { return candidate.provider == provider; });
    // The running action is not ended here. Its empty provider makes WatchCurrentAction treat it
    // as done, normally on the next Tick.
    if (_current && _current->provider == provider) _current->provider = nullptr;
}

void MenuActionQueue::Tick() {
    if (!_appStartRequested) {
        // Any run that gets past the postponement sets the flag, so a match-return run that comes
        // first takes the place of the app-start run.
        if (!IsTutorialLevel()) StartRun(MenuContext::AppStart);
    } else if (_state == MenuQueueState::Running) {
        WatchCurrentAction();
    } else if (_state == MenuQueueState::WaitingForProviders) {
        WaitForProviders();
    } else if (_state == MenuQueueState::WaitingForHomeTab && IsHomeTabActive() && !IsMatchUnderWay()) {
        Note("home tab active again, resuming");
        Advance();
    }
}

// A mid-session request gives way to a run that is active, but the other contexts replace it.
void MenuActionQueue::StartRun(MenuContext context) {
    if (context == MenuContext::MidSession && PostponeMidSessionRun()) return;
    _appStartRequested = true;
    if (!IsIdle()) {
        Warn("{0} {1} run ({2}) superseded by {3}", _context, _state, context);
        // Forgetting the current action first means that its late done report no longer counts for
        // the queue.
        _current.reset();
        // An OnDropped callback may itself have started a run. That newer run wins, and this one
        // stops before it touches any state.
        if (!DropPending("run superseded")) return;
    }
    ++_runId;
    _followUpContext.reset();
    _context = context;
    _remaining = _config->GetMaxActionLimit(context);
    _runLog.clear();
    Note(Format("run started: {0}, action limit {1}", context, _remaining));
    _state = MenuQueueState::WaitingForProviders;
    _waitStartTime = Time::UnscaledNow();
    // Only the app-start run waits for slow providers; the others collect at once and skip those
    // that are not ready.
    if (context != MenuContext::AppStart || UnreadyProviders().empty()) CollectAndAdvance();
}

bool MenuActionQueue::PostponeMidSessionRun() {
    constexpr MenuContext Context = MenuContext::MidSession;
    if (!_appStartRequested) {
        Note(Format("StartRun({0}) requested before the app-start run, leaving it to that run", Context));
        return true;
    }
    if (IsIdle()) return false;
    Note(Format("StartRun({0}) requested while {1} run is active, will run it afterwards", Context, _context));
    // There is one slot, so several requests during a run lead to a single follow-up.
    _followUpContext = Context;
    return true;
}

std::vector<MenuActionId> MenuActionQueue::UnreadyProviders() const {
    std::vector<MenuActionId> ids;
    for (const auto& provider : _providers) {
        // Every registered provider counts here, even one with no config entry or one disabled for
        // this context.
        if (provider && !provider->IsReady()) ids.push_back(provider->Id());
    }
    return ids;
}

void MenuActionQueue::WaitForProviders() {
    const std::vector<MenuActionId> unready = UnreadyProviders();
    // With the default timeout of 10 s, a provider that is still unready holds the run for that
    // long, and then the others go ahead.
    if (!unready.empty() && Time::UnscaledNow() - _waitStartTime < _config->readyTimeoutSeconds) return;
    for (MenuActionId id : unready) Warn("{0} {1} still not ready after {2}s, continuing without it", id, _config->readyTimeoutSeconds);
    CollectAndAdvance();
}

void MenuActionQueue::CollectAndAdvance() {
    const int runId = _runId;
    _state = MenuQueueState::Running;
    _pending.clear();
    // The loop walks a copy because a provider may register or unregister others while it is
    // asked. Consider checks each one against the live list again.
    for (const auto& provider : std::vector(_providers)) {
        std::optional<Candidate> candidate = Consider(provider);
        // The provider just asked has started another run, whose candidates must not be mixed with
        // these.
        if (runId != _runId) return;
        if (candidate) _pending.push_back(std::move(*candidate));
    }
    // The sort is stable, so equal priorities keep their registration order: 5, 20, 5 becomes 20,
    // first 5, second 5.
    std::ranges::stable_sort(_pending, std::greater{}, &Candidate::priority);
    ReportCandidates();
    Advance();
}

std::optional<MenuActionQueue::Candidate> MenuActionQueue::Consider(const Ref<IMenuActionProvider>& provider) {
    if (!provider || std::ranges::find(_providers, provider) == _providers.end()) return std::nullopt;
    const MenuActionId id = provider->Id();
    const MenuActionConfig::Entry* entry = _config->TryGetEntry(id);
    // The insert succeeds once per id, which keeps the warning from repeating in every run.
    if (!entry && _warnedMissingConfig.insert(id).second) Warn("{0} no config entry for {1}, it will never run", id);
    if (!entry || !entry->GetSettings(_context).enabled) return std::nullopt;
    if (!provider->IsReady()) {
        Note(Format("{0} skipped: not ready", id));
        return std::nullopt;
    }
    if (!WantsToRun(provider, _context)) return std::nullopt;
    const MenuActionConfig::ContextSettings& settings = entry->GetSettings(_context);
    // A negative cost counts as 0, so it can never add to the budget.
    return Candidate{provider, id, settings.priority, std::max(entry->cost, 0), settings.alwaysEndsRun};
}

void MenuActionQueue::ReportCandidates() {
    std::string order;
    const Candidate* previous = nullptr;
    for (const Candidate& candidate : _pending) {
        // Comparing neighbours is enough, because the list is already sorted by priority.
        if (previous && previous->priority == candidate.priority) {
            Warn("{0} {1} and {2} share priority {3} in {4}, fix it in the config", previous->id, candidate.id, candidate.priority,
                 _context);
        }
        order += Format("{0}(p{1} c{2}) ", candidate.id, candidate.priority, candidate.cost);
        previous = &candidate;
    }
    Note(_pending.empty() ? "no candidates" : "candidates in order: " + order);
}

void MenuActionQueue::Advance() {
    const int runId = _runId;
    while (!_pending.empty()) {
        // A pop-up started after Play would cover the search, or the match that follows it; the match's return starts a new run.
        if (!IsHomeTabActive() || IsMatchUnderWay()) {
            // The pause is noted only on entering it. Tick calls Advance again once the home tab
            // is active and no match is under way.
            if (_state != MenuQueueState::WaitingForHomeTab)
                Note(IsMatchUnderWay() ? "a match is under way, pausing" : "not on the home tab, pausing");
            _state = MenuQueueState::WaitingForHomeTab;
            return;
        }
        // The candidate is copied and removed before it starts, since an action that finishes at
        // once calls Advance again from inside TryStart.
        const Candidate candidate = _pending.front();
        _pending.erase(_pending.begin());
        if (TryStart(candidate) || runId != _runId) return;
    }
    FinishRun();
}

bool MenuActionQueue::TryStart(const Candidate& candidate) {
    const int runId = _runId;
    // The answer from collection may be stale after earlier actions, so the provider is asked
    // again right before its start.
    const bool wantsToRun = WantsToRun(candidate.provider, _context);
    if (runId != _runId) return false;
    if (!wantsToRun) {
        Note(Format("{0} skipped: nothing to show anymore", candidate.id));
        return false;
    }
    // Any budget above 0 is enough to start, whatever the cost, and an action that costs 0 starts
    // even without budget.
    if (candidate.cost > 0 && _remaining <= 0) {
        Drop(candidate, Format("cost {0} but no budget left", candidate.cost), _context);
        return false;
    }
    StartAction(candidate);
    return true;
}

void MenuActionQueue::StartAction(const Candidate& candidate) {
    // An action takes no more than what is left: cost 3 with 1 left spends 1 and leaves 0.
    const int spent = Clamp(_remaining, 0, candidate.cost);
    const int action = ++_actionsStarted;
    _remaining -= spent;
    // All state must be in place before Run, because the done callback may fire inside that call.
    _current = candidate;
    _state = MenuQueueState::Running;
    _currentStartTime = Time::UnscaledNow();
    _stallLogged = false;
    Note(Format("{0} started (cost {1}, spent {2}, budget left {3})", candidate.id, candidate.cost, spent, _remaining));
    try {
        // The callback may outlive the queue or arrive after its action was replaced, so it
        // carries a Ref and the action's number instead of relying on _current.
        candidate.provider->Run(_context, [queue = Ref(this), action, id = candidate.id](MenuActionOutcome outcome) {
            if (!queue) return;
            if (queue->IsCurrent(action)) return queue->EndAction(outcome);
            Warn("{0} {1} reported done more than once or after its run was abandoned, ignored", id);
        });
    } catch (const std::exception& error) {
        Log::Exception(error);
        // If the action reported done before it threw, it is no longer current and must not be
        // ended twice.
        if (IsCurrent(action)) EndAction(MenuActionOutcome::Continue);
    }
}

void MenuActionQueue::EndAction(MenuActionOutcome outcome) {
    // Needs a current action. It is cleared before Advance, which may set the next one within this
    // same call.
    const Candidate ended = *std::exchange(_current, std::nullopt);
    Note(Format("{0} done: {1} after {2:0.0}s", ended.id, outcome, Time::UnscaledNow() - _currentStartTime));
    const bool cleared = outcome == MenuActionOutcome::ClearQueue;
    if (!cleared && !ended.alwaysEndsRun) return Advance();
    // When a dropped provider has started a new run, finishing here would set that run to idle.
    if (DropPending(cleared ? "cleared by the user" : "run ends after this user")) FinishRun();
}

void MenuActionQueue::WatchCurrentAction() {
    if (!_current) return;
    if (!_current->provider) {
        Note(Format("{0} was unregistered while running, treating it as done", _current->id));
        EndAction(MenuActionOutcome::Continue);
    } else if (!_stallLogged && Time::UnscaledNow() - _currentStartTime >= StallWarningSeconds) {
        _stallLogged = true;
        Warn("{0} {1} has not reported done after {2}s, the queue is stalled behind it", _current->id, StallWarningSeconds);
    }
}

bool MenuActionQueue::DropPending(std::string_view reason) {
    const int runId = _runId;
    // The context is copied because a callback that starts a run changes _context, while the
    // remaining candidates belong to the old one.
    const MenuContext context = _context;
    // The list is emptied before the callbacks, so a run started by one of them does not drop the
    // same candidates again.
    for (const Candidate& candidate : std::exchange(_pending, {})) Drop(candidate, reason, context);
    return runId == _runId;
}

void MenuActionQueue::Drop(const Candidate& candidate, std::string_view reason, MenuContext context) {
    if (!candidate.provider) return;
    Note(Format("{0} dropped: {1}", candidate.id, reason));
    Guarded([&] { candidate.provider->OnDropped(context); });
}

void MenuActionQueue::FinishRun() {
    // Idle has to come before the follow-up, or StartRun would postpone the mid-session run once
    // more.
    _state = MenuQueueState::Idle;
    Note(Format("run finished, budget left {0}", _remaining));
    if (const auto followUp = std::exchange(_followUpContext, std::nullopt)) StartRun(*followUp);
}

void MenuActionQueue::Note(const std::string& message) {
    // StartRun clears this log, so it covers the latest run and any requests noted since.
    _runLog += Format("[{0:0.00}] {1}\n", Time::UnscaledNow(), message);
    Log::Info(Format("{0} {1}", LogTag, message));
}

std::string MenuActionQueue::StateSummary() const {
    return IsIdle() ? "Idle" : Format("{0} ({1}), budget left {2}", _state, _context, _remaining);
}

std::string MenuActionQueue::LastRunSummary() const { return _runLog.empty() ? "No run yet" : _runLog; }

void MenuActionQueue::DumpLastRun() const { Log::Info(Format("{0} last run\n{1}", LogTag, LastRunSummary())); }

void MenuActionQueue::BlockQueue() {
    if (_cheatBlocker) return;
    _cheatBlocker.emplace(
        MenuActionId::CheatBlocker, [](MenuContext) { return true; }, [](MenuContext, MenuActionDone) {});
    Register(&*_cheatBlocker);
}

void MenuActionQueue::ReleaseQueue() {
    if (!_cheatBlocker) return;
    // Unregister comes before the reset so that neither list keeps the blocker. The direct call to
    // WatchCurrentAction then ends a running blocker without waiting for the next Tick.
    Unregister(&*_cheatBlocker);
    _cheatBlocker.reset();
    WatchCurrentAction();
}

}  // namespace Kestrane
