#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "Engine/core/Math.h"
#include "Engine/core/OrderedMap.h"
#include "Engine/core/Ref.h"
#include "Scripts/progression/gear/GearData.h"

namespace Kestrane {

class Driver;
class GameManager;
struct UIElement;

/// Where a home-screen tutorial's hand points, in the driver's positions, while its control can be touched there.
std::optional<Vec2> FindTutorialHand();

/// What a visit between two battles did.
struct Tending {
    int chests = 0;    ///< Opened.
    int levelUps = 0;  ///< Paid for.
    int equipped = 0;  ///< Items that made the player stronger and were kept on.
    int merged = 0;
    int claimed = 0;   ///< Weekly rewards and milestone chests.
    int videos = 0;    ///< Timed videos watched, and boosters taken for one.
    int bought = 0;    ///< Shop chests and ammunition clips paid for in gems.
    int skins = 0;     ///< Bought.
    int boosters = 0;  ///< Taken.
    int ammo = 0;      ///< Special ammunition put on.
};

/// Finds its way through the screens between matches, by taps alone. Each method throws when it is stuck.
class MenuPlayer {
public:
    /// Waits for the game's scene.
    explicit MenuPlayer(Driver& driver);

    /// Finishes the match, its result and every pop-up, until Play can be pressed.
    void GoHome();
    /// From the home screen: picks the highest unlocked arena, presses Play and waits for the match. Returns the arena's index.
    int StartBattle();
    /// On the result screen, once its Continue shows: whether the comeback pack is offered there.
    bool OffersComebackPack();
    /// From the home screen and back to it, as a keen player between two battles: watches the timed videos that are ready, opens
    /// every ready chest, levels up what the money reaches (the suggestion under the arena first, then each marked slot of the gear
    /// page), equips what makes the player stronger, merges triples, claims the weekly missions' rewards, buys a shop chest with
    /// gems, takes a free booster, puts on special ammunition when the clips run out and buys the cheapest skin that the money
    /// left over reaches. Buys nothing for real money.
    Tending Tend();

private:
    bool IsInMatch() const;
    bool CanPressPlay() const;
    /// Taps the front-most control whose path ends in one of these; false when none can be reached.
    bool TapAny(std::span<const std::string_view> pathEnds);
    /// Taps the control if the money reaches the last number of its caption; false when it does not or none can be reached.
    bool TapIfAffordable(std::span<const std::string_view> pathEnds);
    /// Taps a Level up control if the money reaches its price, and counts it if the money went; false when it could not be tapped.
    bool LevelUp(std::span<const std::string_view> pathEnds);
    int Money() const;
    int Power() const;
    /// Taps an item on the gear page's shelf and equips it; false when it cannot be equipped.
    bool EquipFromShelf(const UIElement& item);
    OrderedMap<GearSlot, GearItem> WornGear() const;
    /// On the gear page, after an item was tried on: equips again what that took off, from wherever the shelf shows it.
    void PutBack(const OrderedMap<GearSlot, GearItem>& worn);
    void OpenChests();
    void LevelUpSuggested();
    void ClaimWeeklyRewards();
    void TendGear();
    void MergeTriples();
    void WatchTimedVideos();
    /// Taps a control that starts a video and waits for the video to end; false when the control cannot be tapped.
    bool WatchVideo(std::span<const std::string_view> pathEnds);
    void BuyShopChest();
    void TakeBooster();
    void EquipAmmo();
    void BuySkin();
    /// Drags a list in the middle of the screen between two heights, given as shares of the screen's height from its top.
    void Scroll(float from, float to, double seconds = 12 * (1.0 / 60));
    /// Waits for the gear shelf to stop moving.
    void SettleShelf();
    int Gems() const;
    /// Taps through a chest that is opening until it is gone, or for a bounded time.
    void FinishChest();
    void HeadForPlayButton();
    /// Does what a home-screen tutorial's hand shows; false when it shows nothing.
    bool TapTutorialTarget();

    Driver& _driver;
    Ref<GameManager> _game;
    Tending _done;
};

}  // namespace Kestrane
