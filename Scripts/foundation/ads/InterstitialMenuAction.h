/*
 * Enters itself in the menu queue when built, asks for a turn only while interstitials are
 * unlocked, and lets the queue continue when the ad helper calls back.
 */
#pragma once

#include "Scripts/foundation/ads/AdHelper.h"
#include "Scripts/foundation/menu_queue/MenuActionQueue.h"

namespace Kestrane {

/// The ad between battles, as a turn in the home screen's queue.
class InterstitialMenuAction final : public Tracked, public IMenuActionProvider {
public:
    static constexpr const char* Location = "battle_end";

    explicit InterstitialMenuAction(MenuActionQueue& queue) { queue.Register(this); }

    MenuActionId Id() const override { return MenuActionId::Interstitial; }
    bool WantsToRun(MenuContext) override { return AdHelper::IsInterstitialsFullyUnlocked(); }
    void Run(MenuContext, MenuActionDone onDone) override {
        // The action is the ad's owner, so `onDone` is not called if the action has gone before
        // the ad closes.
        AdHelper::ShowInter(Location, this, [onDone] { onDone(MenuActionOutcome::Continue); });
    }
};

}  // namespace Kestrane
