// What a buy is given and what it gives back.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/core/Math.h"
#include "Engine/core/Ref.h"
#include "Scripts/foundation/types/CurrencyType.h"
#include "Scripts/progression/chests/GearChestUnlockUI.h"

namespace Kestrane {

class SceneObject;

/// How an offer is paid for, from its `priceType`.
KESTRANE_ENUM(PurchaseType, IAP, Gem, RewardedAd, Free);

/// `GrantNow` shows the rewards at once; `Defer` keeps them for the home screen's next turn of pop-ups.
KESTRANE_ENUM(PurchaseRewardMode, GrantNow, Defer);

/// Made by the view that buys, one for each buy.
struct PurchaseRewardContext {
    std::string Placement;                         ///< Why the balances change, and the source of the "earn" events.
    Vec3 WorldPosition;                            ///< Where the icons start; x and y are read as a screen position.
    std::string Location;                          ///< Of the analytics.
    std::optional<std::string> AcquisitionSource;  ///< Given to chest generation; derived from the offer when absent.
    std::string RvPlacement;                       ///< Set by the buy for an offer paid with a video.
    PurchaseRewardMode Mode = PurchaseRewardMode::GrantNow;
    /// The view that must still be shown for the rewards to be shown at once. Without it they wait for the home screen.
    Ref<SceneObject> Owner;
    /// After an immediate presentation has finished; never for a deferred one.
    std::function<void()> OnRewardsGranted;
};

/// What one grant gave, in grant order. It is all owned and saved already.
struct GrantedRewards {
    std::vector<std::pair<CurrencyType, int>> Currencies;  ///< Money and gems, with the amounts added.
    /// One entry for each chest item: its kind and one content for each chest.
    std::vector<std::pair<CurrencyType, std::vector<ChestRewards>>> Chests;
    /// One entry for each crate item: its type and one content for each crate.
    std::vector<std::pair<std::string, std::vector<ChestRewards>>> AmmoCrates;

    bool IsEmpty() const { return Currencies.empty() && Chests.empty() && AmmoCrates.empty(); }
};

}  // namespace Kestrane
