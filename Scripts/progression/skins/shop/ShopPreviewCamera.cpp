/*
 * Keeps at most one entry per requester, as Register erases before it adds, so a single Unregister
 * always suffices.
 */
#include "Scripts/progression/skins/shop/ShopPreviewCamera.h"

namespace Kestrane {

void ShopPreviewCamera::Register(Owner requester) {
    std::erase(_requesters, requester);
    _requesters.push_back(std::move(requester));
    Refresh();
}

void ShopPreviewCamera::Unregister(const Owner& requester) {
    std::erase(_requesters, requester);
    Refresh();
}

}  // namespace Kestrane
