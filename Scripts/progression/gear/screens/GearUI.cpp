/*
 * Keeps the gear page and its notification count in step with the player's items, the gear in use
 * and the money. Changes in that data do not touch the list directly: they call Invalidate, which
 * raises _stale and sends the new count out at once, and the next LateUpdate rebuilds the page.
 * RefreshList sorts and filters the items into _shelf, Window works out which stretch of it is in
 * view, and ShowWindow puts that stretch on a small pool of buttons. The current panel state
 * decides what the shelf leaves out, what a click does and which buttons are dimmed.
 */
#include "Scripts/progression/gear/screens/GearUI.h"

#include <algorithm>
#include "Engine/core/Format.h"
#include "Engine/core/Log.h"
#include "Engine/core/Strings.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Layouts.h"
#include "Engine/ui/RawImage.h"
#include "Engine/ui/ScrollView.h"
#include "Engine/ui/Text.h"
#include "Scripts/foundation/analytics/QVKAnalyticsHelper.h"
#include "Scripts/foundation/toolkit/ValueExtensions.h"
#include "Scripts/progression/currencies/CurrenciesManager.h"
#include "Scripts/progression/gear/EquipmentManager.h"
#include "Scripts/progression/gear/GearStatManager.h"
#include "Scripts/progression/gear/UpgradeManager.h"
#include "Scripts/progression/skins/shop/ShopPreviewCamera.h"

namespace Kestrane {
namespace {

// Counts for one ShowWindow call: from an empty pool, a window that needs 32 buttons is complete
// after seven calls.
constexpr size_t ButtonsPerFrame = 5;

}  // namespace

void GearUI::Describe(Fields& fields) {
    fields("buttonTemplate", _buttonTemplate)("slotsDisplays", _slots)("list", _list)("equipmentPanel", _equipmentPanel);
    fields("mergeButton", _mergeButton)("equipmentButton", _equipmentButton)("mergeBadge", _mergeBadge)("mergeUI", _mergeUI);
    fields("popUp", _popUp)("sortTitle", _sortTitle)("previewImage", _previewImage)("emptyNote", _emptyNote);
    fields("mergeCount", _mergeCount)("defaultSortMode", _defaultSortMode)("equipmentState", _equipmentState)("mergeState", _mergeState);
}

void GearUI::DescribeActions(Actions& actions) {
    actions("ShowEquipment", this, &GearUI::ShowEquipment);
    actions("ShowMerge", this, &GearUI::ShowMerge);
    actions("NextSortMode", this, &GearUI::NextSortMode);
}

// The tab's badge must follow the gear before the page has ever been shown, so the subscriptions start here.
void GearUI::Inject(Container& services) {
    services(_database)(_equipment)(_upgrades)(_stats)(_player)(_currencies)(_previewCamera);
    // An item whose look is no longer shipped stays in the save but gets no button.
    for (const auto& [id, item] : _database->GearDictionary()) {
        if (!item->Config) Log::Warning(Format("gear {0} {1} has no saved element", id, item->SkinElementId));
    }
    // A change inside an item is reported by that item alone, so each one needs its own
    // subscription: those owned now get it from the loop, later ones through OnGearAdded.
    const auto follow = [this](const GearItem& item) { item->OnDataUpdate.Subscribe(this, &GearUI::Invalidate); };
    std::ranges::for_each(OwnedItems(), follow);
    _database->OnGearAdded.Subscribe(this, follow);
    _database->OnGearAdded.Subscribe(this, &GearUI::Invalidate);
    _database->OnGearRemoved.Subscribe(this, &GearUI::Invalidate);
    _equipment->OnGearEquipped.Subscribe(this, [this](const GearItem& item) { CheckSlotDisplay(item->Slot()); });
    _equipment->OnGearUnEquipped.Subscribe(this, &GearUI::CheckSlotDisplay);
    _equipment->OnGearEquipped.Subscribe(this, &GearUI::Invalidate);
    _equipment->OnGearUnEquipped.Subscribe(this, &GearUI::Invalidate);
    // CanLevelUp checks the price, so a new balance can change both the slots' badges and the
    // notification count.
    _currencies->GetCurrency(CurrencyType::Money).OnValueChanged.Subscribe(this, &GearUI::Invalidate);
}

void GearUI::OnCreate() {
    _previewImage->SetCamera(&_previewCamera->GetCamera());
    _grid = _list->GetComponent<GridLayout>();
    // The scroll view is looked for on the list's parent; without it, or without a grid, Window
    // takes in the whole shelf.
    _scroll = _list->Parent() ? _list->Parent()->GetComponent<ScrollView>() : nullptr;
    if (_scroll) {
        _scroll->OnScrolled.Subscribe(this, [this] {
            // While the page is stale the shelf is about to be rebuilt, so scrolling leaves the
            // buttons to LateUpdate. Otherwise they follow at once, and if the pool is still too
            // small the page goes stale to get more.
            if (!_stale && Window() != _window) _stale = !ShowWindow();
        });
    }
    _mergeUI->OnInputsChanged.Subscribe(this, &GearUI::Invalidate);
    for (const SlotDisplay& slot : _slots) {
        slot.display->OnClick.Subscribe(this, &GearUI::GearClick);
        slot.display->SetEmptySlotIcon(_stats->Provider().GetSlotIcon(slot.slot));
    }
    _sortMode = _defaultSortMode;
    ShowPanel(_equipmentState, false);  // Until the page first shows, no panel is entered.
    ShowPanel(_mergeState, false);
}

void GearUI::OnEnable() {
    _previewCamera->Register(this);
    // Entering a state also marks the page stale, so whatever changed while it was off is picked
    // up.
    ShowEquipment();
}

void GearUI::OnDisable() {
    if (_previewCamera) _previewCamera->Unregister(this);
}

void GearUI::LateUpdate() {
    // The flag is lowered before the work, so that a change reported during the refresh raises it
    // again and is handled on the next frame instead of being lost.
    if (!std::exchange(_stale, false)) {
        // The list's size is known once it has been laid out, and that may call for more buttons.
        if (Window() != _window) _stale = !ShowWindow();
        return;
    }
    RefreshEquipment();
    if (!RefreshList()) _stale = true;  // More buttons to make on the next frame.
}

void GearUI::TabClosed() {
    if (Merging()) ShowEquipment();  // The merge panel leaves with the tab, and gives the resources bar back.
    // Items count as seen only when an opened tab closes, so their marks stay up for the whole
    // visit; a close without an opening changes nothing.
    if (!std::exchange(_tabOpen, false)) return;
    for (const GearItem& item : OwnedItems()) item->SetViewed(true);
}

bool GearUI::HasNotifications(int& amount) {
    const std::vector<GearItem> items = OwnedItems();
    // Two possible merges, three unseen items and one affordable level-up give 6; an item that is
    // both unseen and worn with a level-up in reach counts twice.
    amount = GearSorter::AnalyseMergeableItems(items).mergesAmount + int(std::ranges::count(items, false, &GearData::WasViewed));
    for (const auto& [slot, item] : _equipment->EquipmentDictionary()) amount += CanLevelUp(item) ? 1 : 0;
    return amount > 0;
}

void GearUI::ShowMerge() {
    QVKAnalyticsHelper::Instance()->PopupShown("mergeUI", "Gear");
    SetState(_mergeState);
}

// Entering a panel again leaves and re-enters it, which starts its picks afresh.
void GearUI::SetState(PanelState& state) {
    // Leaving one panel and entering the other both end in ShowPanel, so this must come before
    // anything that depends on Merging.
    _panels.SetState(&state);
    // An order chosen with NextSortMode lasts only until a panel is next entered.
    _sortMode = state.DefaultSortMode();
    _stale = true;
}

void GearUI::ShowPanel(const PanelState& panel, bool on) {
    if (&panel == &_mergeState) {
        // SetShown drops the picks whichever way it is called, and through OnInputsChanged that
        // also invalidates this page. The button switched on with a panel is the one that leads to
        // the other panel.
        _mergeUI->SetShown(on);
        _equipmentButton->SetActive(on);
    } else {
        _equipmentPanel->SetActive(on);
        _mergeButton->SetActive(on);
    }
}

void GearUI::NextSortMode() {
    _sortMode = Extensions::Next(_sortMode);
    _stale = true;
}

void GearUI::GearClick(const GearItem& item) {
    // Serves the slot displays as well as the shelf's buttons. TryAddGear's answer is not needed:
    // a refused item simply stays on the shelf.
    if (Merging()) {
        _mergeUI->TryAddGear(item);
    } else {
        _popUp->Show(item);
    }
}

void GearUI::Invalidate() {
    _stale = true;
    int amount = 0;
    // The returned flag is ignored because an amount of 0 must go out too, or listeners would keep
    // showing the last count.
    HasNotifications(amount);
    OnNotificationAvailable(amount);
}

void GearUI::RefreshEquipment() {
    for (const auto& [slot, display] : _slots) {
        display->SetData(_equipment->TryGetEquipment(slot));
        display->TurnBadge(CanLevelUp(display->Item()));
    }
}

bool GearUI::RefreshList() {
    const std::vector<GearItem> items = GearSorter::Sort(_sortMode, OwnedItems()), chosen = _mergeUI->ChosenItems();
    const GearSorter::MergeAnalysis merges = GearSorter::AnalyseMergeableItems(items);
    // Kept for ShowWindow, which dims by it on each scroll without analysing the items again.
    _mergeable = merges.valid;
    _sortTitle.SetText(ToUpper(EnumName(_sortMode)));
    _mergeBadge->SetActive(merges.mergesAmount > 0);
    if (_mergeCount) _mergeCount->SetText(ToString(merges.mergesAmount));
    _shelf.clear();
    for (const GearItem& item : items) {
        // The equipped panel already shows what is worn, so the shelf leaves it out there. While
        // merging, worn items are on the shelf and can be picked, and only those already picked
        // are left out.
        const bool equipped = _equipment->TryGetEquipment(item->Slot()) == item;
        if (!(Merging() ? std::ranges::count(chosen, item) > 0 : equipped)) _shelf.push_back(item);
    }
    if (_emptyNote) _emptyNote->SetActive(_shelf.empty() && !Merging());
    return ShowWindow();
}

// Rows that are only partly in view count, and one more row either way covers a frame's scrolling before the buttons follow it.
std::pair<size_t, size_t> GearUI::Window() const {
    if (!_grid || !_scroll) return {0, _shelf.size()};
    const size_t columns = size_t(std::max(_grid->ColumnsNow(), 1));
    const float step = _grid->Step().y, view = _scroll->Viewport().Size().y;
    // A view 1000 high with a step of 200 gives 5 rows, plus one for a partly visible row and one
    // spare at either end, so 8. The second sum rounds up: 50 items in 4 columns make 13 rows.
    const size_t rows = size_t(std::max(CeilToInt(view / step), 1)) + 3, allRows = (_shelf.size() + columns - 1) / columns;
    // The normalized position is 1 at the top and 0 at the bottom, hence the reversal; content
    // shorter than the view counts as not scrolled.
    const float scrolled = (1 - _scroll->VerticalNormalizedPosition()) * std::max(_scroll->Content().Size().y - view, 0.0f);
    const int topRow = FloorToInt((scrolled - _grid->Padding().top) / step) - 1;
    // Near the end the window stops moving so that its last row is the shelf's last. With 13 rows
    // and a window of 8 the first row is at most 5, which also keeps the first item's index inside
    // the shelf.
    const size_t firstRow = std::min(size_t(std::max(topRow, 0)), allRows > rows ? allRows - rows : 0);
    return {firstRow * columns, std::min(rows * columns, _shelf.size())};
}

bool GearUI::ShowWindow() {
    _window = Window();
    const auto [first, needed] = _window;
    // Buttons are made a few a frame, so that opening the page never stalls a frame.
    for (size_t made = 0; _buttons.size() < needed && made < ButtonsPerFrame; ++made) {
        _buttons.emplace_back(&_buttonTemplate.Instantiate(_list.Get()));
        _buttons.back()->OnClick.Subscribe(this, &GearUI::GearClick);
    }
    const std::vector<GearItem> chosen = _mergeUI->ChosenItems();
    // The last row may be partly filled: from item 20 of 50 only 30 are left, though the window
    // asks for 32.
    const size_t shown = std::min({_buttons.size(), needed, _shelf.size() - first});
    for (size_t i = 0; i < shown; ++i) {
        const GearItem& item = _shelf[first + i];
        GearDisplay& button = *_buttons[i];
        button.SetData(item);
        button.Object().SetName(item->Config->Name());
        // While merging, what cannot join the merge is dimmed, and its "new" mark waits until the shelf is back.
        const bool faded = Merging() && !(chosen.empty() ? std::ranges::count(_mergeable, item) > 0 : chosen.front()->CanMerge(*item));
        button.TurnBadge(!item->WasViewed && !faded);
        button.TurnEquipped(_equipment->TryGetEquipment(item->Slot()) == item);
        button.TurnFade(faded);
    }
    // Buttons beyond the window are switched off and kept for reuse, still holding the item they
    // last showed.
    for (size_t i = 0; i < _buttons.size(); ++i) _buttons[i]->Object().SetActive(i < shown);
    // The grid gets the full item count, not the number of buttons, along with the index that its
    // first button stands for.
    if (_grid) _grid->SetWindow(int(first), int(_shelf.size()));
    return _buttons.size() >= needed;
}

GearDisplay* GearUI::FindButton(const GearItem& item) const {
    if (!item || _stale) return nullptr;
    for (const Ref<GearDisplay>& button : _buttons) {
        // The active check matters because a switched-off button can still hold the item asked
        // for.
        if (button && button->Object().IsActiveInHierarchy() && button->Item() == item) return button.Get();
    }
    return nullptr;
}

int GearUI::PlaceOf(const GearItem& item) const {
    const auto found = std::ranges::find(_shelf, item);
    // The place counts through the whole shelf, so an item scrolled out of view has one even
    // though no button shows it.
    return !item || _stale || found == _shelf.end() ? -1 : int(found - _shelf.begin());
}

std::vector<GearItem> GearUI::MergePicks() const { return Merging() ? _mergeUI->ChosenItems() : std::vector<GearItem>{}; }

void GearUI::ScrollTo(const GearItem& item) {
    const int place = PlaceOf(item);
    if (!_scroll || !_grid || place < 0) return;
    // Brings the layout up to date first, since the sizes read below depend on it.
    Canvas::ForceUpdate();
    // Leftover scrolling speed would carry the list away from the place set below.
    _scroll->StopMovement();
    const float view = _scroll->Viewport().Size().y, room = _scroll->Content().Size().y - view;
    // With no room everything is already in view, and the division below would have nothing to
    // divide by.
    if (room <= 0) return;
    const float row = float(place / std::max(_grid->ColumnsNow(), 1));
    const float middle = _grid->Padding().top + row * _grid->Step().y + _grid->CellSize().y / 2;
    // With a view of 1000, content of 3000 and the item's middle at 2090, the list must scroll
    // 1590 of 2000, which is position 0.205. Items near either end are clamped.
    _scroll->SetVerticalNormalizedPosition(Clamp(1 - (middle - view / 2) / room, 0.0f, 1.0f));
    ShowWindow();
}

std::vector<GearItem> GearUI::OwnedItems() const {
    std::vector<GearItem> items;
    for (const auto& [id, item] : _database->GearDictionary()) {
        // Code that takes its items from here may use Config without checking it.
        if (item->Config) items.push_back(item);
    }
    return items;
}

// A page whose template leaves out a slot still works; what is worn there just does not show.
void GearUI::CheckSlotDisplay(GearSlot slot) const {
    if (std::ranges::none_of(_slots, [slot](const SlotDisplay& display) { return display.slot == slot && display.display; }))
        Log::Error(Format("{0} has no display", slot));
}

bool GearUI::CanLevelUp(const GearItem& item) const {
    // An empty slot gives a null item and counts as nothing to level up.
    return item && _upgrades->ValidateLevelCap(*item) && _upgrades->ValidatePrice(*item);
}

}  // namespace Kestrane
