#pragma once

#include <functional>

#include "Engine/core/Enum.h"
#include "Engine/core/Ref.h"

namespace Kestrane {

/// Names a provider and its entry in `MenuActionConfig`.
KESTRANE_ENUM(MenuActionId, Tutorial, PendingOfferReward, SpecialAmmo, LevelUnlock, HeadshotLeague, TotemPack, OfferSystem, Interstitial,
              WeeklyMission, SpecialAmmoFirstUnlock, BoosterTutorial, NoAdsOffer, VictoryPath, CheatBlocker);

/// The occasion of a run.
KESTRANE_ENUM(MenuContext, AppStart, MatchReturn, MidSession);

/// `ClearQueue` drops the rest of the run.
KESTRANE_ENUM(MenuActionOutcome, Continue, ClearQueue);

using MenuActionDone = std::function<void(MenuActionOutcome)>;

/// Something that wants to take over the home screen by itself. An implementer is also `Tracked`, and leaves the queue when it goes.
class IMenuActionProvider {
public:
    virtual MenuActionId Id() const = 0;
    /// Whether it can answer `WantsToRun` yet.
    virtual bool IsReady() const { return true; }
    virtual bool WantsToRun(MenuContext context) = 0;
    /// Calls `onDone` exactly once, at once or frames later.
    virtual void Run(MenuContext context, MenuActionDone onDone) = 0;
    /// It wanted to run, and will not in this run.
    virtual void OnDropped(MenuContext) {}

protected:
    ~IMenuActionProvider() = default;
};

/// A provider made of functions, for a class that has several or would rather not be one. Keep it as a member: then it ends with
/// the object that its functions capture.
class DelegateMenuAction final : public Tracked, public IMenuActionProvider {
public:
    DelegateMenuAction(MenuActionId id, std::function<bool(MenuContext)> wantsToRun, std::function<void(MenuContext, MenuActionDone)> run,
                       std::function<bool()> isReady = {}, std::function<void(MenuContext)> onDropped = {})
        : _id(id),
          _wantsToRun(std::move(wantsToRun)),
          _run(std::move(run)),
          _isReady(std::move(isReady)),
          _onDropped(std::move(onDropped)) {}

    MenuActionId Id() const override { return _id; }
    bool IsReady() const override { return !_isReady || _isReady(); }
    bool WantsToRun(MenuContext context) override { return _wantsToRun(context); }
    void Run(MenuContext context, MenuActionDone onDone) override { _run(context, std::move(onDone)); }
    void OnDropped(MenuContext context) override {
        if (_onDropped) _onDropped(context);
    }

private:
    MenuActionId _id;
    std::function<bool(MenuContext)> _wantsToRun;
    std::function<void(MenuContext, MenuActionDone)> _run;
    std::function<bool()> _isReady;
    std::function<void(MenuContext)> _onDropped;
};

}  // namespace Kestrane
