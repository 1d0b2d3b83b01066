#include "Tools/drive/MenuPlayer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

#include "Engine/core/Strings.h"
#include "Engine/platform/Screen.h"
#include "Engine/scene/Scenes.h"
#include "Engine/ui/UIInspector.h"
#include "Scripts/foundation/menu_queue/MenuActionQueue.h"
#include "Scripts/foundation/ports/AnalyticsSources.h"
#include "Scripts/foundation/ports/IHomeTab.h"
#include "Scripts/home/carousel/LevelSelector.h"
#include "Scripts/home/tutorials/TutorialHighlightController.h"
#include "Scripts/match/flow/GameManager.h"
#include "Scripts/match/rating/RatingHelper.h"
#include "Scripts/progression/gear/EquipmentManager.h"
#include "Scripts/progression/gear/screens/GearUI.h"
#include "Tools/drive/AutoPlayer.h"
#include "Tools/drive/Driver.h"

namespace Kestrane {
namespace {

using namespace std::string_view_literals;

constexpr double Glance = 0.25;  // Seconds between two looks at the screen.
constexpr int Patience = 480;    // Looks before giving up.
constexpr int CalmLooks = 3;     // In a row, so that a pop-up on its way in is not missed.

// Controls, by the end of their path.
constexpr std::array WaysOn{"/Close"sv, "/Continue"sv, "/Collect"sv, "/IntroPlay"sv, "/InfoPlay"sv, "/BackToCheckpoint"sv};
constexpr std::array PlayButton{"/LevelCard/Play"sv};
constexpr std::array ResultContinue{"/Result/Continue"sv};
constexpr std::array ComebackBuy{"/DefeatOffer/ComebackPack/Buy"sv};
constexpr std::array HomeTab{"/HomeTab"sv};
constexpr std::array PreviousArena{"/Carousel/Previous"sv};
constexpr std::array NextArena{"/Carousel/Next"sv};
constexpr std::array ChestTrack{"/FeatureButtons/ChestTrack"sv};
constexpr std::array ChestSkip{"/ChestUnlock/Skip"sv, "/ChestUnlock/Collect"sv};
constexpr std::array SuggestedUpgrade{"/UpgradeSuggestionCard/Container/Face"sv};
constexpr std::array WeeklyMissions{"/WeeklyMissionsButton/Face"sv};
constexpr std::array WeeklyClaims{"/Claimable/CollectAll"sv, "/Claimed/FinishWeek"sv};
constexpr std::array WeeklyMilestones{"/Track/Step1/Chest"sv, "/Track/Step2/Chest"sv, "/Track/Step3/Chest"sv};
constexpr std::array WeeklyMissionAction{"/WeeklyMissionRow/Card/Action"sv};
constexpr std::array WeeklyClose{"/WeeklyMissions/Frame/Close"sv};
constexpr std::array GearTab{"/TabBar/GearTab"sv};
constexpr std::array GearSlots{"/Equipment/WeaponSlot"sv, "/Equipment/HatSlot"sv,   "/Equipment/TorsoSlot"sv,
                               "/Equipment/HandsSlot"sv,  "/Equipment/PantsSlot"sv, "/Equipment/ShoesSlot"sv};
constexpr std::array GearUpgrade{"/GearPopUp/Frame/Content/Choices/Upgrade"sv};
constexpr std::array GearEquip{"/GearPopUp/Frame/Content/Choices/Equip"sv};
constexpr std::array GearClose{"/GearPopUp/Frame/Close"sv};
constexpr std::array ToMerge{"/GearScreen/Page/ToMerge"sv};
constexpr std::array ToEquipment{"/GearScreen/Page/ToEquipment"sv};
constexpr std::array MergeConfirm{"/MergePanel/Confirm"sv};
constexpr std::array MergeDone{"/MergeComplete/Continue"sv};
constexpr std::array TimedVideos{"/MoneyRvButton/FreeMoney"sv, "/GemRvButton/Free"sv, "/ChestRvButton/Free"sv};
constexpr std::array ShopTab{"/TabBar/ShopTab"sv};
constexpr std::string_view ShopChest = "_chest/Buy";
constexpr std::array BoosterButton{"/BoosterMenuButton/OpenBoosters"sv};
constexpr std::array BoosterVideo{"/BoosterChestPopup/Frame/Content/Offers/Booster1/Payment/Video"sv,
                                  "/BoosterChestPopup/Frame/Content/Offers/Booster2/Payment/Video"sv,
                                  "/BoosterChestPopup/Frame/Content/Offers/Booster3/Payment/Video"sv};
constexpr std::array BoosterClose{"/BoosterChestPopup/Frame/Close"sv};
constexpr std::array AmmoButton{"/AmmoInventoryButton/OpenAmmo"sv};
constexpr std::string_view AmmoTypes = "/AmmoInventoryPopup/Frame/Content/Types/Ammo";
constexpr std::array AmmoEquip{"/AmmoDetailsPopup/Frame/Content/Choices/Equip"sv};
constexpr std::array AmmoClose{"/AmmoDetailsPopup/Frame/Close"sv, "/AmmoInventoryPopup/Frame/Close"sv};
constexpr std::array SkinsTab{"/TabBar/SkinsTab"sv};
constexpr std::string_view SkinPrice = "/SkinCard/Fold/Card/Shade/Price";
constexpr std::array SkinBuy{"/SkinShop/Page/Stage/Actions/Buy"sv};
constexpr std::string_view ShelfItems = "/Shelf/List/Items/";
constexpr std::string_view Marked = "!";  // The badge of a slot or button that has something to do.

constexpr int MaxChests = 40;    // A visit's chests, so that one that does not open cannot hold the career up.
constexpr int MaxLevelUps = 30;  // A visit's level-ups of one kind.
constexpr int MaxMerges = 10;
constexpr int MaxClaims = 10;            // Weekly missions claimed in a visit.
constexpr int MaxTrials = 24;            // Items tried on in a visit.
constexpr int MaxScrolls = 6;            // Drags along a list to find something on it.
constexpr int MaxShelfSteps = 24;        // Slow drags down the gear shelf, each less than its height: more than a full shelf has rows.
constexpr double SlowDragSeconds = 1.0;  // Slow enough that a list does not coast on.

/// The front-most tappable control whose path ends in one of these.
std::optional<UIElement> FindControlElement(std::span<const std::string_view> pathEnds) {
    const std::vector<UIElement> elements = InspectUI();
    const auto found = std::find_if(elements.rbegin(), elements.rend(), [&](const UIElement& element) {
        return element.isControl && element.tappable &&
               std::ranges::any_of(pathEnds, [&](auto end) { return element.path.ends_with(end); });
    });
    if (found == elements.rend()) return std::nullopt;
    return *found;
}

/// Where to touch that control, in screen pixels.
std::optional<Vec2> FindControl(std::span<const std::string_view> pathEnds) {
    const std::optional<UIElement> control = FindControlElement(pathEnds);
    if (!control) return std::nullopt;
    return Driver::FlipY(control->rect.Center());
}

/// The shelf's items, in the order in which they are shown.
std::vector<UIElement> ShelfControls() {
    std::vector<UIElement> items;
    for (UIElement& element : InspectUI()) {
        const size_t at = element.path.find(ShelfItems);
        if (element.isControl && element.tappable && at != std::string::npos &&
            element.path.find('/', at + ShelfItems.size()) == std::string::npos)
            items.push_back(std::move(element));
    }
    return items;
}

/// The last whole number in a caption, such as the price in "Level up 120".
std::optional<int> LastNumber(std::string_view text) {
    std::optional<int> number;
    for (size_t at = 0; at < text.size();) {
        if (!std::isdigit(static_cast<unsigned char>(text[at]))) {
            ++at;
            continue;
        }
        int value = 0;
        for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) value = value * 10 + (text[at] - '0');
        number = value;
    }
    return number;
}

bool IsWholeNumber(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char letter) { return std::isdigit(static_cast<unsigned char>(letter)); });
}

/// A timed video's button shows its reward or "Free" when it is ready, and the time left otherwise.
bool IsReady(const UIElement& video) { return video.text == "Free" || IsWholeNumber(video.text); }

}  // namespace

std::optional<Vec2> FindTutorialHand() {
    const TutorialHighlightController* overlay = FindInScenes<TutorialHighlightController>();
    const SceneObject* target = overlay && overlay->IsShowing() ? overlay->TargetObject() : nullptr;
    if (!target) return std::nullopt;
    const std::vector<UIElement> elements = InspectUI();
    const auto found =
        std::ranges::find_if(elements, [&](const UIElement& element) { return element.tappable && element.object == target; });
    if (found == elements.end()) return std::nullopt;
    return Driver::FlipY(found->rect.Center());
}

MenuPlayer::MenuPlayer(Driver& driver) : _driver(driver) {
    _driver.WaitUntil([] { return FindInScenes<GameManager>() != nullptr; }, "the game's scene");
    _game = FindInScenes<GameManager>();
}

void MenuPlayer::GoHome() {
    for (int look = 0, calm = 0; calm < CalmLooks; ++look) {
        if (look == Patience) throw DriverError("found no way to the home screen");
        calm = CanPressPlay() ? calm + 1 : 0;
        if (calm == 0 && !TapTutorialTarget() && !TapAny(WaysOn)) HeadForPlayButton();
        _driver.Wait(Glance);
    }
}

int MenuPlayer::StartBattle() {
    const LevelSelector& carousel = *FindInScenes<LevelSelector>();
    const int arena = RatingHelper::Instance()->CurrentLeague();
    while (carousel.CurrentLevelIndex() < arena && TapAny(NextArena)) _driver.Wait(2 * Glance);
    if (!TapAny(PlayButton)) throw DriverError("Play cannot be pressed");

    for (int look = 0; !IsInMatch(); ++look) {
        if (look == Patience) throw DriverError("the match does not start");
        TapAny(WaysOn);
        _driver.Wait(Glance);
    }
    return carousel.CurrentLevelIndex();
}

bool MenuPlayer::OffersComebackPack() {
    for (int look = 0; look < Patience && !FindControl(ResultContinue); ++look) _driver.Wait(Glance);
    // The offer fades in beside the buttons.
    for (int look = 0; look < 4 * CalmLooks; ++look, _driver.Wait(Glance)) {
        if (FindControl(ComebackBuy)) return true;
    }
    return false;
}

Tending MenuPlayer::Tend() {
    _done = {};
    GoHome();
    WatchTimedVideos();
    OpenChests();
    LevelUpSuggested();
    ClaimWeeklyRewards();
    TendGear();
    BuyShopChest();
    TakeBooster();
    EquipAmmo();
    BuySkin();
    GoHome();
    return _done;
}

void MenuPlayer::OpenChests() {
    for (int chest = 0; chest < MaxChests; ++chest) {
        const std::optional<UIElement> track = FindControlElement(ChestTrack);
        if (!track || !Contains(track->text, "Open!")) return;
        _driver.Tap(Driver::FlipY(track->rect.Center()));
        ++_done.chests;
        _driver.Wait(Glance);
        FinishChest();
        GoHome();
    }
}

void MenuPlayer::FinishChest() {
    for (int look = 0; look < Patience && FindControl(ChestSkip); ++look) {
        TapAny(ChestSkip);
        _driver.Wait(Glance);
    }
}

void MenuPlayer::LevelUpSuggested() {
    for (int level = 0; level < MaxLevelUps && LevelUp(SuggestedUpgrade); ++level) GoHome();
}

void MenuPlayer::ClaimWeeklyRewards() {
    const std::optional<UIElement> button = FindControlElement(WeeklyMissions);
    if (!button || !Contains(button->text, Marked)) return;
    _driver.Tap(Driver::FlipY(button->rect.Center()));
    _driver.Wait(4 * Glance);
    // A finished mission's row says CLAIM, and claiming it adds its points to the milestones'.
    for (int row = 0; row < MaxClaims; ++row) {
        const std::vector<UIElement> elements = InspectUI();
        const auto action = std::ranges::find_if(elements, [](const UIElement& element) {
            return element.isControl && element.tappable && element.text == "CLAIM" && element.path.ends_with(WeeklyMissionAction.front());
        });
        if (action == elements.end()) break;
        _driver.Tap(Driver::FlipY(action->rect.Center()));
        ++_done.claimed;
        _driver.Wait(4 * Glance);
    }
    if (TapAny(WeeklyClaims)) {
        ++_done.claimed;
        _driver.Wait(4 * Glance);
    }
    // A milestone that is not ready yet does nothing when touched; one that is opens its chest.
    for (const std::string_view milestone : WeeklyMilestones) {
        if (!FindControl(WeeklyClose)) break;
        if (!TapAny(std::span(&milestone, 1))) continue;
        _driver.Wait(4 * Glance);
        if (FindControl(ChestSkip)) ++_done.claimed;
        FinishChest();
    }
    GoHome();
}

void MenuPlayer::TendGear() {
    if (!TapAny(GearTab)) return;
    _driver.Wait(2 * Glance);
    for (const std::string_view slot : GearSlots) {
        const std::optional<UIElement> shown = FindControlElement(std::span(&slot, 1));
        if (!shown || !Contains(shown->text, Marked)) continue;
        _driver.Tap(Driver::FlipY(shown->rect.Center()));
        _driver.Wait(2 * Glance);
        for (int level = 0; level < MaxLevelUps && LevelUp(GearUpgrade);) ++level;
        TapAny(GearClose);
        _driver.Wait(2 * Glance);
    }
    // Tries each item on the shelf in its slot and keeps it there if it makes the player stronger.
    for (int tried = 0, item = 0; tried < MaxTrials; ++tried, ++item) {
        const std::vector<UIElement> shelf = ShelfControls();
        if (item >= int(shelf.size())) break;
        const int before = Power();
        const OrderedMap<GearSlot, GearItem> worn = WornGear();
        if (!EquipFromShelf(shelf[size_t(item)])) continue;
        if (Power() > before) {
            ++_done.equipped;
            item = -1;  // The shelf has changed: look at it again from the start.
            continue;
        }
        if (Power() < before) PutBack(worn);
    }
    MergeTriples();
    TapAny(HomeTab);
    _driver.Wait(2 * Glance);
}

OrderedMap<GearSlot, GearItem> MenuPlayer::WornGear() const {
    const auto equipment = _game->Object().Services().Find<EquipmentManager>();
    return equipment ? equipment->EquipmentDictionary() : OrderedMap<GearSlot, GearItem>{};
}

void MenuPlayer::PutBack(const OrderedMap<GearSlot, GearItem>& worn) {
    // What came off is that very item, not one that looks like it: another rarity of an item can show the same name and level.
    GearItem taken;
    const OrderedMap<GearSlot, GearItem> now = WornGear();
    for (const auto& [slot, item] : worn) {
        if (const GearItem* there = now.Find(slot); !there || *there != item) taken = item;
    }
    const GearUI* page = FindInScenes<GearUI>();
    if (!taken || !page) return;
    const auto find = [&]() -> std::optional<UIElement> {
        const GearDisplay* button = page->FindButton(taken);
        for (UIElement& element : ShelfControls()) {
            if (button && element.object.Get() == &button->Object()) return std::move(element);
        }
        return std::nullopt;
    };
    if (const std::optional<UIElement> shown = find()) {
        EquipFromShelf(*shown);
        return;
    }
    // The shelf keeps its order, which may have put the item below the fold: look from the top down, slowly enough that the shelf
    // stops where the finger leaves it and no row slips by unseen, and go back to the top.
    for (int scroll = 0; scroll < MaxScrolls; ++scroll) Scroll(0.6f, 0.9f);
    std::optional<Rect> last;
    for (int step = 0; step < MaxShelfSteps; ++step) {
        SettleShelf();
        if (const std::optional<UIElement> shown = find()) {
            EquipFromShelf(*shown);
            break;
        }
        const std::vector<UIElement> shelf = ShelfControls();
        if (shelf.empty() || (last && last->y == shelf.back().rect.y)) break;  // At the bottom.
        last = shelf.back().rect;
        Scroll(0.85f, 0.7f, SlowDragSeconds);
    }
    for (int scroll = 0; scroll < MaxScrolls; ++scroll) Scroll(0.6f, 0.9f);
    SettleShelf();
}

void MenuPlayer::SettleShelf() {
    std::optional<Rect> was;
    for (int look = 0; look < Patience; ++look, _driver.Wait(Glance / 4)) {
        const std::vector<UIElement> shelf = ShelfControls();
        if (shelf.empty()) return;
        const Rect now = shelf.front().rect;
        if (was && was->x == now.x && was->y == now.y) return;
        was = now;
    }
}

void MenuPlayer::MergeTriples() {
    const std::optional<UIElement> toMerge = FindControlElement(ToMerge);
    if (!toMerge || toMerge->text == "Merge") return;  // Without a badge, nothing can be merged.
    _driver.Tap(Driver::FlipY(toMerge->rect.Center()));
    _driver.Wait(2 * Glance);
    // Sorted for merging, the items that make a triple come first; three of them fill the panel.
    for (int merge = 0; merge < MaxMerges; ++merge) {
        for (int input = 0; input < 3 && !FindControl(MergeConfirm); ++input) {
            const std::vector<UIElement> shelf = ShelfControls();
            if (shelf.empty()) break;
            _driver.Tap(Driver::FlipY(shelf.front().rect.Center()));
            _driver.Wait(Glance);
        }
        if (!TapAny(MergeConfirm)) break;
        ++_done.merged;
        _driver.Wait(4 * Glance);
        for (int look = 0; look < Patience && !TapAny(MergeDone); ++look) _driver.Wait(Glance);
        _driver.Wait(2 * Glance);
    }
    TapAny(ToEquipment);
    _driver.Wait(2 * Glance);
}

bool MenuPlayer::EquipFromShelf(const UIElement& item) {
    _driver.Tap(Driver::FlipY(item.rect.Center()));
    _driver.Wait(2 * Glance);
    const std::optional<UIElement> equip = FindControlElement(GearEquip);
    // "Equip", or "Equip !" while the slot is empty and the button wears a badge; "Unequip" when the item is worn already.
    const bool equips = equip && equip->text.starts_with("Equip");
    if (equips) {
        _driver.Tap(Driver::FlipY(equip->rect.Center()));
        _driver.Wait(2 * Glance);
    }
    if (TapAny(GearClose)) _driver.Wait(2 * Glance);
    return equips;
}

bool MenuPlayer::WatchVideo(std::span<const std::string_view> pathEnds) {
    const std::optional<UIElement> control = FindControlElement(pathEnds);
    if (!control || !IsReady(*control)) return false;
    _driver.Tap(Driver::FlipY(control->rect.Center()));
    ++_done.videos;
    // While the video plays, nothing behind it can be touched; afterwards the button counts down, or its popup has gone.
    _driver.Wait(2 * Glance);
    for (int look = 0; look < Patience; ++look, _driver.Wait(Glance)) {
        if (FindControl(ChestSkip) || FindControl(HomeTab)) break;
    }
    return true;
}

void MenuPlayer::WatchTimedVideos() {
    for (const std::string_view video : TimedVideos) {
        if (!WatchVideo(std::span(&video, 1))) continue;
        FinishChest();  // The supply chest's video opens it at once.
        GoHome();
    }
}

void MenuPlayer::Scroll(float from, float to, double seconds) {
    const float middle = float(Screen::Width()) / 2, height = float(Screen::Height());
    _driver.Drag({middle, height * from}, {middle, height * to}, seconds);
    _driver.Wait(2 * Glance);
}

void MenuPlayer::BuyShopChest() {
    if (!TapAny(ShopTab)) return;
    _driver.Wait(2 * Glance);
    for (int scroll = 0; scroll < 2; ++scroll) Scroll(0.3f, 0.8f);
    // The chests priced in gems come first, the cheapest first; one a visit.
    for (int scroll = 0; scroll <= MaxScrolls; ++scroll) {
        const std::vector<UIElement> elements = InspectUI();
        const auto chest = std::ranges::find_if(elements, [](const UIElement& element) {
            return element.isControl && element.tappable && element.path.ends_with(ShopChest) && IsWholeNumber(element.text);
        });
        if (chest == elements.end()) {
            Scroll(0.75f, 0.35f);
            continue;
        }
        if (LastNumber(chest->text).value_or(0) <= Gems()) {
            _driver.Tap(Driver::FlipY(chest->rect.Center()));
            ++_done.bought;
            _driver.Wait(4 * Glance);
            FinishChest();
        }
        break;
    }
    GoHome();
}

void MenuPlayer::TakeBooster() {
    const std::optional<UIElement> button = FindControlElement(BoosterButton);
    if (!button || button->text != "Booster") return;  // Locked, or a booster is running.
    _driver.Tap(Driver::FlipY(button->rect.Center()));
    _driver.Wait(4 * Glance);
    for (const std::string_view offer : BoosterVideo) {
        if (!WatchVideo(std::span(&offer, 1))) continue;
        ++_done.boosters;
        break;
    }
    if (TapAny(BoosterClose)) _driver.Wait(2 * Glance);
    GoHome();
}

void MenuPlayer::EquipAmmo() {
    // The button counts the clips of the ammunition put on; a special kind with clips left needs nothing.
    const std::optional<UIElement> button = FindControlElement(AmmoButton);
    if (!button || (button->text.starts_with("x") && !button->text.starts_with("x0"))) return;
    _driver.Tap(Driver::FlipY(button->rect.Center()));
    _driver.Wait(2 * Glance);
    for (const UIElement& kind : InspectUI()) {
        const size_t at = kind.path.find(AmmoTypes);
        // The first kind is the standard ammunition, which never runs out.
        if (!kind.isControl || !kind.tappable || at == std::string::npos || kind.path.ends_with("Ammo1") ||
            kind.path.find('/', at + AmmoTypes.size()) != std::string::npos || !kind.text.starts_with("x") || kind.text.starts_with("x0"))
            continue;
        _driver.Tap(Driver::FlipY(kind.rect.Center()));
        _driver.Wait(2 * Glance);
        const std::optional<UIElement> equip = FindControlElement(AmmoEquip);
        if (equip && equip->text == "EQUIP") {
            _driver.Tap(Driver::FlipY(equip->rect.Center()));
            ++_done.ammo;
            _driver.Wait(2 * Glance);
        }
        break;
    }
    for (int close = 0; close < 2 && TapAny(AmmoClose); ++close) _driver.Wait(2 * Glance);
    GoHome();
}

void MenuPlayer::BuySkin() {
    if (!TapAny(SkinsTab)) return;
    _driver.Wait(2 * Glance);
    for (int scroll = 0; scroll < 3; ++scroll) Scroll(0.6f, 0.85f);  // The shelf opens at the skin that is on.
    // The shelf is sorted by price, and a skin that is not owned shows its own.
    std::optional<UIElement> cheapest;
    for (UIElement& price : InspectUI()) {
        if (price.tappable && price.path.ends_with(SkinPrice) && LastNumber(price.text) &&
            (!cheapest || *LastNumber(price.text) < *LastNumber(cheapest->text)))
            cheapest = std::move(price);
    }
    if (cheapest && *LastNumber(cheapest->text) <= Money()) {
        _driver.Tap(Driver::FlipY(cheapest->rect.Center()));
        _driver.Wait(2 * Glance);
        if (TapIfAffordable(SkinBuy)) {
            ++_done.skins;
            _driver.Wait(2 * Glance);
        }
    }
    TapAny(HomeTab);
    _driver.Wait(2 * Glance);
}

int MenuPlayer::Gems() const { return _game->Object().Services().Get<IBalances>().GetValue(CurrencyType::Gem); }

int MenuPlayer::Power() const {
    const auto strength = _game->Object().Services().Find<IPlayerStrength>();
    return strength ? strength->PlayerStrength().power : 0;
}

bool MenuPlayer::TapIfAffordable(std::span<const std::string_view> pathEnds) {
    const std::optional<UIElement> control = FindControlElement(pathEnds);
    if (!control) return false;
    const std::optional<int> price = LastNumber(control->text);
    if (!price || *price > Money()) return false;
    _driver.Tap(Driver::FlipY(control->rect.Center()));
    return true;
}

bool MenuPlayer::LevelUp(std::span<const std::string_view> pathEnds) {
    const int money = Money();
    if (!TapIfAffordable(pathEnds)) return false;
    _driver.Wait(2 * Glance);
    if (Money() < money) ++_done.levelUps;
    return true;
}

int MenuPlayer::Money() const { return _game->Object().Services().Get<IBalances>().GetValue(CurrencyType::Money); }

bool MenuPlayer::IsInMatch() const { return _game->IsPlayerTurn() || _game->IsEnemyTurn(); }

bool MenuPlayer::CanPressPlay() const { return _game->Object().Services().Get<MenuActionQueue>().IsIdle() && FindControl(PlayButton); }

bool MenuPlayer::TapTutorialTarget() {
    const std::optional<Vec2> target = FindTutorialHand();
    if (target) _driver.Tap(*target);
    return target.has_value();
}

bool MenuPlayer::TapAny(std::span<const std::string_view> pathEnds) {
    const std::optional<Vec2> control = FindControl(pathEnds);
    if (control) _driver.Tap(*control);
    return control.has_value();
}

void MenuPlayer::HeadForPlayButton() {
    const LevelSelector* carousel = FindInScenes<LevelSelector>();
    if (IsInMatch()) {
        // A chest bought just before Play may still be opening over the match; it is seen through first, as a player would.
        if (FindControl(ChestSkip)) return FinishChest();
        AutoPlayer(_driver, 1).PlayMatch();
    } else if (!_game->Object().Services().Get<IHomeTab>().IsHomeTabActive()) {
        TapAny(HomeTab);
    } else if (carousel && carousel->IsActiveCardLocked()) {
        TapAny(PreviousArena);
    }
}

}  // namespace Kestrane
