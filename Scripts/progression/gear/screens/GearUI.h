#pragma once

#include "Engine/scene/Template.h"
#include "Scripts/foundation/text/FormattedText.h"
#include "Scripts/foundation/toolkit/StateMachine.h"
#include "Scripts/foundation/windows/Tab.h"
#include "Scripts/progression/gear/GearSorter.h"
#include "Scripts/progression/gear/screens/GearPopUp.h"
#include "Scripts/progression/gear/screens/MergeUI.h"

namespace Kestrane {

class GearDatabase;
class GridLayout;
class RawImage;
class ScrollView;
class ShopPreviewCamera;
class UpgradeManager;

/// The gear page: the list of owned items, under either the equipped ones or the merge panel.
class GearUI : public Component, public ITabContent, public INotificationProvider {
public:
    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;
    void Inject(Container& services) override;

    void TabOpened() override { _tabOpen = true; }
    void TabClosed() override;
    /// Affordable level-ups, possible merges and unseen items.
    bool HasNotifications(int& amount) override;

    void ShowEquipment() { SetState(_equipmentState); }

    // For the tutorials that point at items.
    /// The list's button of the item, while the list shows it.
    GearDisplay* FindButton(const GearItem& item) const;
    /// Where the item is in the list, from 0, or -1 when it is not there.
    int PlaceOf(const GearItem& item) const;
    /// Scrolls the list until the item sits in its middle, as far as the list goes.
    void ScrollTo(const GearItem& item);
    /// The items picked for a merge so far.
    std::vector<GearItem> MergePicks() const;

private:
    /// One of the two panels over the shelf: the equipped items, or the merge slots.
    /// In a template: `{"sortMode": "Merge"}`, the order that the list takes whenever the panel is entered.
    class PanelState : public Tracked, public IState {
    public:
        PanelState(GearUI& page, GearSortMode sortMode) : _page(page), _sortMode(sortMode) {}
        void Describe(Fields& fields) { fields("sortMode", _sortMode); }
        void Enter() override { _page.ShowPanel(*this, true); }
        void Exit() override { _page.ShowPanel(*this, false); }
        GearSortMode DefaultSortMode() const { return _sortMode; }

    private:
        GearUI& _page;
        GearSortMode _sortMode;
    };

    struct SlotDisplay {
        GearSlot slot = GearSlot::Weapon;
        Ref<GearDisplay> display;

        void Describe(Fields& fields) { fields("Slot", slot)("Display", display); }
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void ShowMerge();
    void SetState(PanelState& state);
    void ShowPanel(const PanelState& panel, bool on);
    bool Merging() const { return _panels.CurrentState() == &_mergeState; }
    void NextSortMode();
    void GearClick(const GearItem& item);
    void Invalidate();
    void RefreshEquipment();
    /// False while the shelf still lacks the buttons that it shows.
    bool RefreshList();
    /// The first item that the buttons show and how many buttons the list needs, from where it is scrolled to.
    std::pair<size_t, size_t> Window() const;
    /// Puts the items from the window's start on the buttons; false while buttons are missing.
    bool ShowWindow();
    std::vector<GearItem> OwnedItems() const;
    bool CanLevelUp(const GearItem& item) const;
    void CheckSlotDisplay(GearSlot slot) const;

    Prefab<GearDisplay> _buttonTemplate;
    std::vector<SlotDisplay> _slots;
    Ref<SceneObject> _list, _equipmentPanel, _mergeButton, _equipmentButton, _mergeBadge;
    Ref<SceneObject> _emptyNote;  ///< Shown on the shelf while it holds nothing to pick.
    Ref<MergeUI> _mergeUI;
    Ref<GearPopUp> _popUp;
    FormattedText _sortTitle;  ///< Given the sort mode's name in capitals.
    Ref<Text> _mergeCount;     ///< On the merge button's badge: how many merges the shelf allows.
    Ref<RawImage> _previewImage;

    Ref<GearDatabase> _database;
    Ref<EquipmentManager> _equipment;
    Ref<GearUpgradeController> _upgrades;
    Ref<GearStatManager> _stats;
    Ref<UpgradeManager> _player;
    Ref<CurrenciesManager> _currencies;
    Ref<ShopPreviewCamera> _previewCamera;
    Ref<GridLayout> _grid;
    Ref<ScrollView> _scroll;
    /// The shelf holds many more items than fit on the screen: buttons are made for those in view and a row either way, and
    /// are given other items as the list scrolls.
    std::vector<Ref<GearDisplay>> _buttons;
    std::vector<GearItem> _shelf;  ///< What the list shows, in order.
    std::vector<GearItem> _mergeable;
    std::pair<size_t, size_t> _window;                     ///< As the buttons were last given their items.
    GearSortMode _defaultSortMode = GearSortMode::Rarity;  ///< Until a panel is entered, which brings its own.
    GearSortMode _sortMode = GearSortMode::Rarity;
    bool _tabOpen = false, _stale = true;
    PanelState _equipmentState{*this, GearSortMode::Rarity}, _mergeState{*this, GearSortMode::Merge};
    StateMachine<PanelState> _panels;
};

}  // namespace Kestrane
