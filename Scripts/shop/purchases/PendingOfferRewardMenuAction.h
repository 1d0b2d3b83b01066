#pragma once

#include <deque>

#include "Scripts/foundation/menu_queue/MenuActionQueue.h"
#include "Scripts/shop/purchases/PurchaseRecords.h"

namespace Kestrane {

class IAPHelper;

/// Rewards granted while they could not be shown (during a match, on the result screen, or from a view that has gone), shown oldest
/// first on the home screen's next turn of pop-ups. They are owned already: if the queue drops them, or the game ends first, only the
/// show is lost, and the balance labels catch up at once.
class PendingOfferRewardMenuAction final : public Tracked, public IMenuActionProvider {
public:
    PendingOfferRewardMenuAction(MenuActionQueue& queue, IAPHelper& iap);

    /// Nothing for an empty grant. `startRun` asks the queue for a turn now, which it may refuse.
    void QueuePresentation(GrantedRewards rewards, Vec3 position, bool startRun);

    MenuActionId Id() const override { return MenuActionId::PendingOfferReward; }
    bool IsReady() const override;
    bool WantsToRun(MenuContext) override { return !_pending.empty(); }
    void Run(MenuContext context, MenuActionDone onDone) override;
    void OnDropped(MenuContext context) override;

private:
    struct PendingPresentation {
        GrantedRewards Rewards;
        Vec3 Position;
    };

    void PresentNext(MenuActionDone onDone);

    Ref<MenuActionQueue> _queue;
    Ref<IAPHelper> _iap;
    std::deque<PendingPresentation> _pending;
};

}  // namespace Kestrane
