/*
 * Presents stored grants one at a time through the IAP helper: the end of one presentation starts
 * the next, and the menu queue gets its Continue only when the list is empty.
 */
#include "Scripts/shop/purchases/PendingOfferRewardMenuAction.h"

#include "Scripts/shop/purchases/IAPHelper.h"

namespace Kestrane {

PendingOfferRewardMenuAction::PendingOfferRewardMenuAction(MenuActionQueue& queue, IAPHelper& iap) : _queue(&queue), _iap(&iap) {
    queue.Register(this);
}

void PendingOfferRewardMenuAction::QueuePresentation(GrantedRewards rewards, Vec3 position, bool startRun) {
    if (rewards.IsEmpty()) return;
    _pending.push_back({std::move(rewards), position});
    if (startRun) _queue->StartRun(MenuContext::MidSession);
}

bool PendingOfferRewardMenuAction::IsReady() const { return _iap->IsIAPInitialized(); }

void PendingOfferRewardMenuAction::Run(MenuContext, MenuActionDone onDone) { PresentNext(std::move(onDone)); }

void PendingOfferRewardMenuAction::PresentNext(MenuActionDone onDone) {
    if (_pending.empty()) {
        onDone(MenuActionOutcome::Continue);
        return;
    }
    PendingPresentation next = std::move(_pending.front());
    _pending.pop_front();
    // Its entry has already left the list, so a later drop cannot skip a grant that is being
    // shown. The weak check matters because the icons may outlive this action.
    _iap->PresentRewards(std::move(next.Rewards), next.Position, [self = Ref(this), onDone = std::move(onDone)]() mutable {
        if (self) self->PresentNext(std::move(onDone));
    });
}

void PendingOfferRewardMenuAction::OnDropped(MenuContext) {
    // Each grant goes through the helper rather than being cleared, so that its balance labels
    // catch up.
    while (!_pending.empty()) {
        _iap->SkipPresentation(_pending.front().Rewards);
        _pending.pop_front();
    }
}

}  // namespace Kestrane
