#pragma once

#include "Engine/core/OrderedMap.h"
#include "Engine/scene/Template.h"
#include "Scripts/foundation/console/Cheats.h"
#include "Scripts/home/console/CheatRowView.h"

namespace Kestrane {

class ISelectedArena;
class InputField;
class LevelsManager;
class TweenWindow;

/// The developer console. Ten taps on a hidden corner and the build's access code open it; it then lists, tab by tab, every row that
/// the game's services declare (console/Cheats.h), with the level-variant picker and the remote configuration's override pickers
/// beside them. It lies over every screen, matches included, and is never part of a menu window.
class CheatConsole : public Component {
public:
    static constexpr const char* ArenaTab = "Arena";
    static constexpr const char* RemoteConfigTab = "Remote Config";
    static constexpr const char* NoRemoteOverrideLabel = "None";

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;
    void Inject(Container& services) override;

    /// The code was typed right since launch.
    bool IsUnlocked() const { return _isPasswordCorrect; }
    bool IsShown() const { return _isShown; }
    /// The hidden corner was tapped.
    void ActivationTap();
    /// The prompt's Enter.
    void Enter();
    /// The prompt's close: the taps count from 0 again.
    void ClosePrompt();
    void Hide();

    /// The tab names in the order of their selector buttons.
    std::vector<std::string> TabNames() const;
    void SelectTab(const std::string& name);
    /// Re-reads every toggle and info line.
    void Refresh();

    /// A level template's name as the console shows it: after the last "/", without a leading "Level_".
    static std::string VariantLabel(std::string_view templateName);

private:
    struct TabView {
        Ref<SceneObject> page, rows;
        Ref<CheatRowView> button;
        int pinnedInfos = 0;
    };
    struct ToggleRow {
        Ref<CheatRowView> view;
        CheatRow row;
    };
    struct InfoRow {
        Ref<CheatRowView> view;
        std::function<std::string()> caption;
    };

    void OnCreate() override;
    void Show();
    void GenerateOnce();
    TabView& Tab(const std::string& name);
    CheatRowView& AddRow(const Prefab<CheatRowView>& prefab, const std::string& tab, std::optional<int> index = {});
    void AddScanned(const CheatRow& row);
    void AddCommand(const CheatRow& row);
    void AddInfo(const std::string& tab, std::function<std::string()> caption, bool pinned);
    void Run(const CheatRow& row, std::vector<std::string> arguments);

    void BuildVariantPicker();
    void RefreshVariantPicker();
    void ApplyVariant();
    void BuildRemoteConfigPickers();

    Ref<SceneObject> _activationButton;
    Ref<TweenWindow> _cheatWindow, _passwordView;
    Ref<InputField> _passField;
    int _clicksForActivation = 10;
    Prefab<CheatRowView> _buttonTemplate, _buttonWithInputTemplate, _buttonWithDropdownTemplate, _inputTemplate, _infoTemplate;
    Prefab<CheatRowView> _tabButtonTemplate;
    Prefab<SceneObject> _tabContentTemplate;  ///< A scrolling page whose "Rows" take the tab's rows.
    Ref<SceneObject> _dynamicCheatsRoot, _tabContentRoot;

    Ref<LevelsManager> _levels;
    Ref<ISelectedArena> _selectedArena;

    int _counter = 0;
    bool _isShown = false, _isPasswordCorrect = false, _generated = false;
    OrderedMap<std::string, TabView> _tabs;
    std::vector<ToggleRow> _toggles;
    std::vector<InfoRow> _infos;
    Ref<CheatRowView> _variantPicker;
    int _variantArena = 0;
};

}  // namespace Kestrane
