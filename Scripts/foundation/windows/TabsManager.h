/*
 * Addresses the home screen's pages by their index in _tabs, from the button press to the
 * decorations. Init has to run before ActivateTab, because it sets the active index that
 * ActivateTab compares with and closes.
 */
#pragma once

#include "Engine/scene/Component.h"
#include "Scripts/foundation/ports/IHomeTab.h"

namespace Kestrane {

class AudioClipExtended;
class IUpgradeSuggestion;
class Tab;
class TabButton;
class TweenWindow;

/// The home screen's pages, of which exactly one is shown.
class TabsManager : public Component, public IHomeTab {
public:
    // These are positions in _tabs, so the order of the list in the scene has to match them.
    static constexpr int SHOP_TAB_INDEX = 0;
    static constexpr int GEAR_TAB_INDEX = 1;
    static constexpr int HOME_TAB_INDEX = 2;

    Event<> OnHomeTabActivated;

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;
    void Inject(Container& services) override;

    void Init();
    void ActivateTab(int index);
    void ActivateDefaultTab() { ActivateTab(_initialTab); }
    bool IsHomeTabActive() const override { return _activeTab == HOME_TAB_INDEX; }
    Tab& GetTab(int index) const { return *_tabs.at(index); }

    /// Shows or hides the bars around the pages.
    void TurnWindows(bool on);
    // Blocks button presses only; ActivateTab still changes the page.
    void LockTabs(bool on);

private:
    void OnFirstFrame() override;
    void OnTabSelected(Tab& tab);
    // With five pages, 7 becomes 4 and -1 becomes 0. Needs at least one page.
    int Clamped(int index) const { return Clamp(index, 0, int(_tabs.size()) - 1); }
    void RefreshDecorations();

    std::vector<Ref<Tab>> _tabs;
    std::vector<Ref<TabButton>> _unusedTabButtons;  ///< Shown locked.
    int _initialTab = GEAR_TAB_INDEX;
    Asset<AudioClipExtended> _swipeTabSound;
    std::vector<Ref<TweenWindow>> _windows;
    std::vector<Ref<SceneObject>> _homeTabOnlyDecorations;

    // An optional service: it may be unset, so check it before each use.
    Ref<IUpgradeSuggestion> _itemUpgradeSuggestionController;
    int _activeTab = 0;
};

}  // namespace Kestrane
