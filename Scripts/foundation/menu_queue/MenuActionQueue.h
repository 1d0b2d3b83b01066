#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Engine/scene/Container.h"
#include "Scripts/foundation/menu_queue/MenuActionConfig.h"
#include "Scripts/foundation/ports/IHomeTab.h"
#include "Scripts/foundation/ports/IMatchUnderWay.h"
#include "Scripts/foundation/ports/ITutorialLevel.h"

namespace Kestrane {

KESTRANE_ENUM(MenuQueueState, Idle, WaitingForProviders, WaitingForHomeTab, Running);

/// Takes turns among everything that wants the home screen: tutorials, intros, offers, the interstitial, rewards.
///
/// A run asks every provider whether it has something to show, orders those that do by the occasion's priorities, and starts each
/// after the one before is done, while the budget lasts and only on the home tab, never once Play has started a search for an opponent.
/// The queue starts the app-start run itself, on its first frame outside the tutorial match. Providers may call the queue from inside
/// any of their methods.
class MenuActionQueue final : public Tracked {
public:
    static constexpr int StallWarningSeconds = 30;

    explicit MenuActionQueue(MenuActionConfig& config);
    void Inject(Container& services) { services.Optional(_tabs).Optional(_tutorial).Optional(_match); }

    void Register(Ref<IMenuActionProvider> provider);
    /// A provider that is destroyed needs no unregistering. Either way, its running action counts as done on the next frame, so
    /// that tearing a scene down starts nothing.
    void Unregister(const IMenuActionProvider* provider);

    /// `MatchReturn` replaces a run that is under way; `MidSession` follows it.
    void StartRun(MenuContext context);
    bool IsIdle() const { return _state == MenuQueueState::Idle; }

    std::string StateSummary() const;
    std::string LastRunSummary() const;
    void DumpLastRun() const;
    /// For developers: adds an action that never ends, until `ReleaseQueue`.
    void BlockQueue();
    void ReleaseQueue();

private:
    struct Candidate {
        Ref<IMenuActionProvider> provider;
        MenuActionId id;
        int priority;
        int cost;
        bool alwaysEndsRun;
    };

    void DeclareCheats();
    void Tick();
    bool IsTutorialLevel() const { return _tutorial && _tutorial->IsTutorialLevel(); }
    bool IsHomeTabActive() const { return !_tabs || _tabs->IsHomeTabActive(); }
    bool IsMatchUnderWay() const { return _match && _match->IsMatchUnderWay(); }

    bool PostponeMidSessionRun();
    std::vector<MenuActionId> UnreadyProviders() const;
    void WaitForProviders();
    void CollectAndAdvance();
    std::optional<Candidate> Consider(const Ref<IMenuActionProvider>& provider);
    void ReportCandidates();

    void Advance();
    bool TryStart(const Candidate& candidate);
    void StartAction(const Candidate& candidate);
    bool IsCurrent(int action) const { return _current && action == _actionsStarted; }
    void EndAction(MenuActionOutcome outcome);
    void WatchCurrentAction();
    /// False when a provider, on being told, started another run.
    bool DropPending(std::string_view reason);
    void Drop(const Candidate& candidate, std::string_view reason, MenuContext context);
    void FinishRun();
    void Note(const std::string& message);

    Ref<MenuActionConfig> _config;
    Ref<IHomeTab> _tabs;
    Ref<ITutorialLevel> _tutorial;
    Ref<IMatchUnderWay> _match;
    std::vector<Ref<IMenuActionProvider>> _providers;  ///< In registration order, which settles equal priorities.
    std::set<MenuActionId> _warnedMissingConfig;
    std::optional<DelegateMenuAction> _cheatBlocker;
    bool _appStartRequested = false;

    MenuQueueState _state = MenuQueueState::Idle;
    MenuContext _context = MenuContext::AppStart;
    std::optional<MenuContext> _followUpContext;
    int _runId = 0;  ///< Compared after every call into a provider, which may have started another run.
    int _remaining = 0;
    float _waitStartTime = 0;
    std::vector<Candidate> _pending;
    std::string _runLog;

    std::optional<Candidate> _current;
    int _actionsStarted = 0;
    float _currentStartTime = 0;
    bool _stallLogged = false;
};

}  // namespace Kestrane
