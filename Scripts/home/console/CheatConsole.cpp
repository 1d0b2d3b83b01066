/*
 * Shows a cheat window behind a tap count and an access code, and builds its contents the first
 * time it opens. ActivationTap leads to the prompt, Enter checks the code, and Show generates the
 * rows and refreshes them. Rows come from Cheats::Rows, followed by a picker for arena variants
 * and one for each remote config file; each lands in a tab that is created on first use. Toggles,
 * infos and the variant picker are remembered so that Refresh can update them after a command has
 * run.
 */
#include "Scripts/home/console/CheatConsole.h"

#include "Engine/core/Log.h"
#include "Engine/core/Strings.h"
#include "Engine/ui/InputField.h"
#include "Scripts/foundation/ports/AnalyticsSources.h"
#include "Scripts/foundation/remote/RemoteConfigOverrides.h"
#include "Scripts/foundation/settings/BuildSettings.h"
#include "Scripts/foundation/windows/TweenWindow.h"
#include "Scripts/match/levels/LevelsManager.h"

namespace Kestrane {
namespace {

constexpr const char* RestartNote = "Reverting any value to default requires app restart";

// Other types, enums among them, are typed as plain text.
InputContent ContentFor(CheatParameter::Type type) {
    switch (type) {
        case CheatParameter::Type::Int: return InputContent::Integer;
        case CheatParameter::Type::Float: return InputContent::Decimal;
        default: return InputContent::Standard;
    }
}

}  // namespace

void CheatConsole::Describe(Fields& fields) {
    fields("activationButton", _activationButton)("cheatWindow", _cheatWindow)("clicksForActivation", _clicksForActivation);
    fields("passwordView", _passwordView)("passField", _passField);
    fields("buttonTemplate", _buttonTemplate)("buttonWithInputTemplate", _buttonWithInputTemplate);
    fields("buttonWithDropdownTemplate", _buttonWithDropdownTemplate)("inputTemplate", _inputTemplate)("infoTemplate", _infoTemplate);
    fields("tabButtonTemplate", _tabButtonTemplate)("tabContentTemplate", _tabContentTemplate);
    fields("dynamicCheatsRoot", _dynamicCheatsRoot)("tabContentRoot", _tabContentRoot);
}

void CheatConsole::DescribeActions(Actions& actions) {
    actions("ActivationTap", this, &CheatConsole::ActivationTap)("Enter", this, &CheatConsole::Enter);
    actions("ClosePrompt", this, &CheatConsole::ClosePrompt)("Hide", this, &CheatConsole::Hide);
}

void CheatConsole::Inject(Container& services) { services(_levels).Optional(_selectedArena); }

void CheatConsole::OnCreate() {
    // Without an access code nothing could ever unlock it, so the corner takes no touches at all.
    _activationButton->SetActive(!BuildSettings::Current().consoleAccessCode.empty());
    if (_passField) _passField->OnSubmit.Subscribe(this, [this] { Enter(); });
}

void CheatConsole::ActivationTap() {
    if (_isShown) return Hide();
    // With five clicks required, the first four taps do nothing and the fifth goes on. Hide leaves
    // the count alone, so after that a single tap reopens the window; ClosePrompt starts it again
    // from zero.
    if (++_counter < _clicksForActivation) return;
    if (_isPasswordCorrect) return Show();
    _passField->SetTextWithoutNotify("");
    _passwordView->SetActive(true);
}

void CheatConsole::Enter() {
    const std::string& code = BuildSettings::Current().consoleAccessCode;
    // An empty code is refused outright, as an untouched field would equal it. A wrong entry
    // leaves the prompt open.
    if (code.empty() || _passField->GetText() != code) return;
    // Later openings skip the prompt.
    _isPasswordCorrect = true;
    _passField->SetTextWithoutNotify("");
    _passwordView->SetActive(false);
    Show();
}

void CheatConsole::ClosePrompt() {
    _passwordView->SetActive(false);
    _counter = 0;
}

void CheatConsole::Show() {
    _isShown = true;
    _cheatWindow->SetActive(true);
    // Must come before Refresh, which gives the toggles their first captions and the variant
    // picker its options.
    GenerateOnce();
    Refresh();
}

void CheatConsole::Hide() {
    _isShown = false;
    _cheatWindow->SetActive(false);
}

std::vector<std::string> CheatConsole::TabNames() const {
    std::vector<std::string> names;
    for (const auto& [name, tab] : _tabs) names.push_back(name);
    return names;
}

void CheatConsole::SelectTab(const std::string& name) {
    for (auto& [tabName, tab] : _tabs) {
        const bool selected = tabName == name;
        tab.page->SetActive(selected);
        // The "Selected" child is optional in the tab button.
        if (SceneObject* mark = tab.button->Object().Find("Selected")) mark->SetActive(selected);
    }
}

void CheatConsole::GenerateOnce() {
    // The flag is set before building, so reopening the window never adds the rows a second time.
    if (std::exchange(_generated, true)) return;
    for (const CheatRow& row : Cheats::Rows()) AddScanned(row);
    BuildVariantPicker();
    BuildRemoteConfigPickers();
    if (!_tabs.empty()) SelectTab(_tabs.begin()->first);
}

CheatConsole::TabView& CheatConsole::Tab(const std::string& name) {
    if (TabView* tab = _tabs.Find(name)) return *tab;
    SceneObject& page = _tabContentTemplate.Instantiate(_tabContentRoot.Get());
    page.SetName(name + "Scroll");
    CheatRowView& button = _tabButtonTemplate.Instantiate(_dynamicCheatsRoot.Get());
    button.Object().SetName(name + "Tab");
    button.SetLabel(name);
    button.SetOnClick([this, name] { SelectTab(name); });
    // Only the first tab finds the list empty, so it alone starts out open and marked.
    page.SetActive(_tabs.empty());
    if (SceneObject* mark = button.Object().Find("Selected")) mark->SetActive(_tabs.empty());
    // Rows go into the page's "Rows" child if it has one, and otherwise straight into the page.
    SceneObject* rows = page.Find("Rows");
    return _tabs[name] = {&page, rows ? rows : &page, &button, 0};
}

CheatRowView& CheatConsole::AddRow(const Prefab<CheatRowView>& prefab, const std::string& tab, std::optional<int> index) {
    SceneObject* rows = Tab(tab).rows.Get();
    CheatRowView& view = prefab.Instantiate(rows);
    // Without an index the row stays where it was added; with one it moves to that place among its
    // siblings.
    if (index) view.Object().SetSiblingIndex(*index);
    return view;
}

void CheatConsole::AddScanned(const CheatRow& row) {
    switch (row.kind) {
        case CheatRow::Kind::Info:
            return AddInfo(
                row.tab, [row] { return row.Caption(); }, true);
        case CheatRow::Kind::Toggle: {
            CheatRowView& view = AddRow(_buttonTemplate, row.tab);
            view.Object().SetName(row.label);
            // The row is captured by value, so the click doesn't depend on the list it came from.
            view.SetOnClick([this, row] {
                row.Run();
                Refresh();
            });
            // No label is set here; Refresh writes the caption, which can change with each click.
            _toggles.push_back({&view, row});
            return;
        }
        default: return AddCommand(row);
    }
}

void CheatConsole::AddCommand(const CheatRow& row) {
    const std::vector<CheatParameter>& parameters = row.parameters;
    // Two parameters work only as an enum followed by a value: the first fills the dropdown and
    // the second the input field. A single enum gets no dropdown and is typed as text.
    const bool withChoice = parameters.size() == 2 && parameters[0].type == CheatParameter::Type::Enum;
    if (parameters.size() > 2 || (parameters.size() == 2 && !withChoice)) {
        Log::Warning(Format("[CheatConsole] '{0}' has {1} parameters; only 0 or 1 (or enum + int/float) is supported. Skipping.", row.label,
                            parameters.size()));
        return;
    }
    if (row.kind == CheatRow::Kind::InputOnly) {
        CheatRowView& view = AddRow(_inputTemplate, row.tab);
        view.Object().SetName(row.label);
        view.Input().SetPlaceholder(row.label);
        // An input-only row needs at least one parameter, as at(0) throws without it.
        view.Input().SetContentType(ContentFor(parameters.at(0).type));
        // Runs on Return and whenever the field loses the focus; Return is followed by the end of the edit, so that alone is heard.
        view.Input().OnEndEdit.Subscribe(this, [this, row](const std::string& text) {
            // Leaving the field empty runs nothing, so merely touching it has no effect.
            if (!text.empty()) Run(row, {text});
        });
        return;
    }
    const Prefab<CheatRowView>& prefab = parameters.empty() ? _buttonTemplate
                                         : withChoice       ? _buttonWithDropdownTemplate
                                                            : _buttonWithInputTemplate;
    CheatRowView& view = AddRow(prefab, row.tab);
    view.Object().SetName(row.label);
    view.SetLabel(row.label);
    if (!parameters.empty()) {
        // The last parameter is the typed one in both supported shapes, alone or after the enum.
        const CheatParameter& value = parameters.back();
        view.Input().SetPlaceholder(value.name);
        view.Input().SetContentType(ContentFor(value.type));
    }
    if (withChoice) view.SetOptions(parameters[0].options);
    view.SetOnClick([this, row, view = Ref<CheatRowView>(&view), withChoice] {
        std::vector<std::string> arguments;
        if (withChoice) {
            // With nothing chosen there is no first argument to pass, so the command doesn't run.
            if (view->SelectedIndex() < 0) return Log::Warning("[CheatConsole] No dropdown selection for " + row.label);
            arguments.push_back(view->SelectedOption());
        }
        // The order follows the parameters: a choice "A" with the text "5" is passed as {"A",
        // "5"}.
        if (!row.parameters.empty()) arguments.push_back(view->InputText());
        Run(row, std::move(arguments));
    });
}

void CheatConsole::AddInfo(const std::string& tab, std::function<std::string()> caption, bool pinned) {
    std::optional<int> index;
    // Pinned infos collect at the top of their tab in the order they were added. If a button came
    // first, the first info goes to index 0 and the second to 1, which leaves the button third.
    if (pinned) index = Tab(tab).pinnedInfos++;
    CheatRowView& view = AddRow(_infoTemplate, tab, index);
    view.SetLabel(caption());
    // The caption is kept so that Refresh can ask for it again, and it is moved only after its
    // first use above.
    _infos.push_back({&view, std::move(caption)});
}

void CheatConsole::Run(const CheatRow& row, std::vector<std::string> arguments) {
    row.Run(arguments);
    // One command may change what other rows show, so all of them are updated. A hidden window can
    // wait, because Show refreshes it.
    if (_isShown) Refresh();
}

void CheatConsole::Refresh() {
    for (const ToggleRow& toggle : _toggles) {
        if (toggle.view) toggle.view->SetLabel(toggle.row.Caption());
    }
    for (const InfoRow& info : _infos) {
        if (!info.view) continue;
        // The text is defined from the start, so the label gets "null" if the caption doesn't get
        // as far as returning one.
        std::string text = "null";
        Guarded([&] { text = info.caption(); });
        info.view->SetLabel(text);
    }
    RefreshVariantPicker();
}

std::string CheatConsole::VariantLabel(std::string_view templateName) {
    // "Arenas/Level_Desert" becomes "Level_Desert" here and "Desert" below. Without a slash the
    // search returns npos, and adding 1 wraps to 0, which keeps the whole name.
    std::string_view label = templateName.substr(templateName.find_last_of('/') + 1);
    constexpr std::string_view prefix = "Level_";
    if (label.size() >= prefix.size() && EqualsIgnoreCase(label.substr(0, prefix.size()), prefix)) label.remove_prefix(prefix.size());
    return std::string(label);
}

void CheatConsole::BuildVariantPicker() {
    CheatRowView& picker = AddRow(_buttonWithDropdownTemplate, ArenaTab);
    picker.Object().SetName("Set Variant");
    picker.SetLabel("Set Variant");
    // The dropdown template comes with an input field that this picker has no use for.
    picker.Input().Object().SetActive(false);
    picker.SetOnClick([this] { ApplyVariant(); });
    // Its options are filled in by RefreshVariantPicker, since they depend on the arena selected
    // at the time.
    _variantPicker = &picker;
}

void CheatConsole::RefreshVariantPicker() {
    if (!_variantPicker || _levels->Arenas().empty()) return;
    const int count = int(_levels->Arenas().size());
    _variantArena = 0;
    if (_selectedArena) {
        // The carousel's selection is preferred; without a carousel the current arena is looked up
        // by its data, and index 0 stands if none matches.
        _variantArena = Clamp(_selectedArena->CurrentLevelIndex(), 0, count - 1);
    } else {
        for (int i = 0; i < count; ++i) {
            if (_levels->Arenas()[size_t(i)].Data == _levels->CurrentArena().Data) _variantArena = i;
        }
    }
    std::vector<std::string> options;
    // Options keep the order of the variants, so a dropdown index is also an index into Variants.
    for (const ArenaVariant& variant : _levels->Arenas()[size_t(_variantArena)].Variants) options.push_back(VariantLabel(variant.prefab));
    _variantPicker->SetOptions(std::move(options));
}

void CheatConsole::ApplyVariant() {
    if (_variantPicker->SelectedIndex() < 0 || _levels->Arenas().empty()) return;
    // Uses the arena remembered by the last refresh, so the chosen index is read against the list
    // that was on display even if the carousel has moved since.
    const Arena& arena = _levels->GetArena(_variantArena);
    // The clamp keeps the index in range if that arena now has fewer variants than were listed.
    const int index = Clamp(_variantPicker->SelectedIndex(), 0, int(arena.Variants.size()) - 1);
    _levels->CheatSetVariant(arena, arena.Variants[size_t(index)]);
    Refresh();
}

void CheatConsole::BuildRemoteConfigPickers() {
    for (const std::string& file : RemoteConfigOverrides::FileNames()) {
        // This info isn't pinned, so each file's caption stays directly above its own picker
        // instead of gathering at the top.
        AddInfo(
            RemoteConfigTab,
            [file] {
                const std::string variant = RemoteConfigOverrides::GetSelectedVariant(file);
                return file + ": " + (variant.empty() ? NoRemoteOverrideLabel : variant);
            },
            false);
        CheatRowView& picker = AddRow(_buttonWithDropdownTemplate, RemoteConfigTab);
        picker.Object().SetName("Apply " + file);
        picker.SetLabel("Apply");
        picker.Input().Object().SetActive(false);
        // Entry 0 stands for no override, so the real variants start at 1.
        std::vector<std::string> options{NoRemoteOverrideLabel};
        for (std::string& variant : RemoteConfigOverrides::GetVariants(file)) options.push_back(std::move(variant));
        picker.SetOptions(options);
        picker.SetOnClick([this, file, options, view = Ref<CheatRowView>(&picker)] {
            const int choice = view->SelectedIndex();
            // With two variants A and B, choice 2 selects B, while 0 or no selection passes an
            // empty name, which the caption above shows as the no-override label.
            RemoteConfigOverrides::SelectVariant(file, choice <= 0 ? std::string() : options[size_t(choice)]);
            // Follows the selection, and the refresh comes after both so that the captions show
            // the new state.
            RemoteConfigOverrides::ApplyAndNotify();
            Refresh();
        });
    }
    // The tab exists only if there was at least one file. Adding the note unasked would create a
    // tab with nothing else in it.
    if (_tabs.Contains(RemoteConfigTab)) {
        // Index 0 puts the note above the rows already built.
        CheatRowView& note = AddRow(_infoTemplate, RemoteConfigTab, 0);
        note.SetLabel(RestartNote);
    }
}

}  // namespace Kestrane
