/*
 * Moves between the home screen's pages in answer to button presses, scene actions and direct
 * calls. Init sets every page at once on the first frame and subscribes to its button; later
 * changes go through ActivateTab, which closes the old page instantly and swipes in the new one.
 * The decorations read _activeTab, so it has to change before they are refreshed.
 */
#include "Scripts/foundation/windows/TabsManager.h"

#include "Scripts/foundation/analytics/QVKAnalyticsHelper.h"
#include "Scripts/foundation/audio/AudioClipExtended.h"
#include "Scripts/foundation/ports/HomePages.h"
#include "Scripts/foundation/settings/HapticFeedback.h"
#include "Scripts/foundation/windows/Tab.h"
#include "Scripts/foundation/windows/TabButton.h"

namespace Kestrane {

void TabsManager::Describe(Fields& fields) {
    fields("tabs", _tabs)("unusedTabButtons", _unusedTabButtons)("initialTab", _initialTab)("swipeTabSound", _swipeTabSound);
    fields("windows", _windows)("homeTabOnlyDecorations", _homeTabOnlyDecorations);
}

void TabsManager::DescribeActions(Actions& actions) { actions("ActivateTab", this, &TabsManager::ActivateTab); }

void TabsManager::Inject(Container& services) { services.Optional(_itemUpgradeSuggestionController); }

void TabsManager::OnFirstFrame() {
    Init();
    // Init turns the pages without ActivateTab, so a start on the home page has to ask for this
    // refresh itself.
    if (IsHomeTabActive() && _itemUpgradeSuggestionController) _itemUpgradeSuggestionController->RefreshForHomeTab();
}

void TabsManager::Init() {
    _activeTab = Clamped(_initialTab);
    for (int index = 0; index < std::ssize(_tabs); ++index) {
        Tab& tab = GetTab(index);
        tab.SetActive(index == _activeTab, true);
        // Init is public and may run again; a second subscription would handle each press twice.
        tab.OnTabSelected.Unsubscribe(this);
        tab.OnTabSelected.Subscribe(this, &TabsManager::OnTabSelected);
    }
    for (const Ref<TabButton>& button : _unusedTabButtons) button->SetSelected(ButtonState::Locked, true);
    RefreshDecorations();
}

void TabsManager::OnTabSelected(Tab& tab) { ActivateTab(int(std::find(_tabs.begin(), _tabs.end(), &tab) - _tabs.begin())); }

void TabsManager::ActivateTab(int index) {
    if (index == _activeTab) return;
    // From page 1 to 2 this is {1, 0}, from page 2 to 0 it is {-1, 0}: the new page comes from the
    // side on which its index lies.
    const Vec2 entrySide{index > _activeTab ? 1 : -1, 0};
    GetTab(_activeTab).SetDirection(-entrySide);
    GetTab(_activeTab).SetActiveState(false);
    _activeTab = Clamped(index);
    // Has to precede SetActive, which places the content by this direction as the swipe begins.
    GetTab(_activeTab).SetDirection(entrySide);
    GetTab(_activeTab).SetActive(true);

    RefreshDecorations();
    PlaySound(_swipeTabSound);
    HapticFeedback::Medium();
    if (index == HOME_TAB_INDEX) {
        if (_itemUpgradeSuggestionController) _itemUpgradeSuggestionController->RefreshForHomeTab();
        OnHomeTabActivated();
    } else if (index == SHOP_TAB_INDEX) {
        QVKAnalyticsHelper::Instance()->ShopEntered();
    }
}

void TabsManager::RefreshDecorations() {
    for (const Ref<SceneObject>& decoration : _homeTabOnlyDecorations) {
        if (decoration) decoration->SetActive(IsHomeTabActive());
    }
}

void TabsManager::TurnWindows(bool on) {
    for (const Ref<TweenWindow>& window : _windows) window->SetActive(on);
}

void TabsManager::LockTabs(bool on) {
    for (const Ref<Tab>& tab : _tabs) tab->Lock(on);
}

}  // namespace Kestrane
