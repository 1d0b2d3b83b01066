/*
 * Leads the player through a tutorial step by step, one tutorial at a time. TryStart sets the
 * running state, ShowCurrentStep finds the step's control through a resolver or a registered
 * marker, and a click or a CompleteStep call moves on until FinishTutorial. When no marker is
 * there yet, the step's id is kept as pending, and a marker's registration or Update takes it up
 * later. The running type is set whenever the running flag is, and the code relies on that
 * pairing. Completion and attempts are kept in local storage.
 */
#include "Scripts/home/tutorials/MenuTutorialRunner.h"

#include "Engine/core/Format.h"
#include "Engine/core/Log.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Selectable.h"
#include "Scripts/foundation/storage/LocalStorage.h"
#include "Scripts/home/tutorials/TutorialHighlightController.h"
#include "Scripts/home/tutorials/TutorialTargetRegistry.h"

namespace Kestrane {
namespace {

/// A flag is stored as 0 or 1, and anything else reads as false. Text or a fraction is reported by the store as it is read.
void ReportDamagedFlag(const std::string& key) {
    if (!LocalStorage::HasKey(key)) return;
    const int value = LocalStorage::GetInt(key);
    if (value != 0 && value != 1)
        Log::Warning(Format("MenuTutorialRunner: '{0}' holds {1} where 0 or 1 is expected, so it reads as false.", key, value));
}

}  // namespace

// Saved progress is found by these keys: change their form and finished tutorials count as
// unfinished.
std::string MenuTutorialRunner::CompletedKey(TutorialType type) { return Format("menu_tutorial_{0}_completed", type); }
std::string MenuTutorialRunner::AttemptedKey(TutorialType type) { return Format("menu_tutorial_{0}_attempted", type); }

void MenuTutorialRunner::Describe(Fields& fields) {
    fields("sequenceConfigs", sequenceConfigs)("highlightController", _highlightController);
}

void MenuTutorialRunner::OnCreate() {
    for (const Asset<TutorialSequenceConfig>& config : sequenceConfigs) {
        // The lookup asks contains first, because operator[] alone would add an empty entry and
        // make every type look doubled.
        if (const auto* earlier = _configsByType.contains(config->Type) ? &_configsByType[config->Type] : nullptr) {
            Log::Error(
                Format("MenuTutorialRunner: two TutorialSequenceConfig assets both declare Type = {0} ('{1}' and '{2}') — the "
                       "second silently overwrites the first. Check each asset's Type dropdown, especially after reordering "
                       "the TutorialType enum.",
                       config->Type, (*earlier)->Name(), config->Name()));
        }
        _configsByType[config->Type] = config;
    }
    // A lesson's records are read when it could start, which for a finished one is never again: damage is told of at launch.
    for (const auto& [type, config] : _configsByType) {
        ReportDamagedFlag(CompletedKey(type));
        ReportDamagedFlag(AttemptedKey(type));
    }
    _highlightController->OnTargetClicked.Subscribe(this, &MenuTutorialRunner::OnTargetClicked);
    TutorialTargetRegistry::OnRegistered().Subscribe(this, &MenuTutorialRunner::OnMarkerRegistered);
}

TutorialSequenceConfig* MenuTutorialRunner::GetConfig(TutorialType type) const {
    const auto found = _configsByType.find(type);
    return found == _configsByType.end() ? nullptr : const_cast<TutorialSequenceConfig*>(found->second.Get());
}

const TutorialStepConfig* MenuTutorialRunner::CurrentStep() const {
    if (!_running) return nullptr;
    // The config needs no null check: TryStart raises the running flag only when one exists, and
    // entries are not removed here.
    const auto& steps = GetConfig(*_runningType)->Steps();
    return _stepIndex >= 0 && _stepIndex < int(steps.size()) ? &steps[size_t(_stepIndex)] : nullptr;
}

// The callback also runs, before the return, when the tutorial is refused, so a waiting caller can
// go on; the false result tells that case apart.
bool MenuTutorialRunner::TryStart(TutorialType type, std::function<void()> onFinished) {
    const TutorialSequenceConfig* config = GetConfig(type);
    if (!config) Log::Warning(Format("MenuTutorialRunner: no TutorialSequenceConfig registered for {0}.", type));
    if (!config || !config->isEnabled || _running || IsCompleted(type)) {
        if (onFinished) onFinished();
        return false;
    }
    _running = true;
    _runningType = type;
    _stepIndex = 0;
    _onFinished = std::move(onFinished);
    ShowCurrentStep();
    OnTutorialStarted(type);
    return true;
}

void MenuTutorialRunner::ShowCurrentStep() {
    _pendingStepId.reset();
    const TutorialStepConfig* step = CurrentStep();
    if (!step) return;
    const std::vector<SceneObject*> extras = ExtrasFor(step->StepId);
    // A resolver wins over a marker. What it returns is passed on even when null, and Update then
    // looks for the control each frame if the step is Forced.
    if (const auto resolver = _customResolvers.find({*_runningType, step->StepId}); resolver != _customResolvers.end()) {
        return Show(*step, resolver->second(), nullptr, extras);
    }
    if (TutorialTargetMarker* marker = TutorialTargetRegistry::TryGet(step->StepId)) {
        return Show(*step, marker->Target(), marker->Object().GetComponent<RectTransform>(), extras);
    }
    _pendingStepId = step->StepId;
    _highlightController->Highlight(nullptr, nullptr, nullptr, {});
}

std::vector<SceneObject*> MenuTutorialRunner::ExtrasFor(const std::string& stepId) const {
    std::vector<SceneObject*> extras = TutorialTargetRegistry::GetExtraHighlights(stepId);
    if (const auto resolver = _extraHighlightResolvers.find({*_runningType, stepId}); resolver != _extraHighlightResolvers.end()) {
        for (SceneObject* extra : resolver->second()) extras.push_back(extra);
    }
    return extras;
}

void MenuTutorialRunner::Show(const TutorialStepConfig& step, Selectable* target, RectTransform* handAnchor,
                              const std::vector<SceneObject*>& extras) {
    if (step.HighlightMode == HighlightMode::Hidden) return _highlightController->ListenSilently(target);
    _highlightController->Highlight(target, &step, handAnchor, extras);
}

// Lists lay themselves out over frames and reuse their buttons, so a resolved control is looked up again every frame. A control that
// leaves the screen (its pop-up closed by the back key, say) or is switched off (the merge button once its items were taken back) must
// not leave the dim standing over something the player cannot use: the step waits for it again, with the screen free to touch.
void MenuTutorialRunner::Update() {
    const TutorialStepConfig* step = CurrentStep();
    if (!step || step->HighlightMode != HighlightMode::Forced) return;
    const auto usable = [](const Selectable* target) {
        return target && target->Object().IsActiveInHierarchy() && target->IsInteractableSelf();
    };
    SceneObject* shown = _highlightController->TargetObject();
    if (const auto resolver = _customResolvers.find({*_runningType, step->StepId}); resolver != _customResolvers.end()) {
        Selectable* target = resolver->second();
        if (!usable(target)) target = nullptr;
        // Shown again only when the control differs from the one on display, so an unchanged
        // target costs a lookup and no new highlight. A control that became unusable counts as
        // null.
        if ((target ? &target->Object() : nullptr) != shown) Show(*step, target, nullptr, ExtrasFor(step->StepId));
        return;
    }
    if (!_pendingStepId) {
        if (shown && !usable(shown->GetComponent<Selectable>())) {
            _highlightController->Highlight(nullptr, nullptr, nullptr, {});
            _pendingStepId = step->StepId;
        }
        return;
    }
    // Back on the screen it never left, usable again.
    if (TutorialTargetMarker* marker = TutorialTargetRegistry::TryGet(*_pendingStepId); marker && usable(marker->Target())) {
        _pendingStepId.reset();
        Show(*step, marker->Target(), marker->Object().GetComponent<RectTransform>(), ExtrasFor(step->StepId));
    }
}

void MenuTutorialRunner::OnMarkerRegistered(const std::string& key, TutorialTargetMarker& marker) {
    // An empty pending id differs from every key, so a marker that arrives while the step is
    // already shown changes nothing.
    if (!_running || _pendingStepId != key) return;
    _pendingStepId.reset();
    if (const TutorialStepConfig* step = CurrentStep())
        Show(*step, marker.Target(), marker.Object().GetComponent<RectTransform>(), ExtrasFor(key));
}

void MenuTutorialRunner::OnTargetClicked() {
    const TutorialStepConfig* step = CurrentStep();
    if (step && step->AutoCompleteOnClick) CompleteStep(*_runningType, step->StepId);
}

void MenuTutorialRunner::CompleteStep(TutorialType type, std::string_view stepId) {
    const TutorialStepConfig* step = CurrentStep();
    // A call for another tutorial, or for a step that is not the current one, is dropped, so a
    // late call for an earlier step does not push the current one on.
    if (!IsRunning(type) || !step || step->StepId != stepId) return;
    const std::string id = step->StepId;
    OnStepCompleted(type, _stepIndex, id);
    const TutorialSequenceConfig& config = *GetConfig(type);
    // Completion may be stored before the end: with 5 steps and CompleteAtStepIndex 2, finishing
    // the third step stores it. The last two still play, but TryStart will refuse this tutorial
    // from then on.
    if (_stepIndex == config.CompleteAtStepIndex) StoreCompleted(type);
    if (_stepIndex + 1 >= int(config.Steps().size())) return FinishTutorial(type);
    ++_stepIndex;
    ShowCurrentStep();
}

void MenuTutorialRunner::Rewind(TutorialType type, int toStep) {
    // Only a step back is allowed, and a completion already stored stays stored.
    if (!IsRunning(type) || toStep < 0 || toStep >= _stepIndex) return;
    Log::Info(Format("MenuTutorialRunner: tutorial {0} goes back to its step {1}.", type, toStep));
    _stepIndex = toStep;
    ShowCurrentStep();
}

// For a tutorial that is not running, this only stores and logs the completion, with no callback
// and no event.
void MenuTutorialRunner::FinishTutorial(TutorialType type) {
    StoreCompleted(type);
    if (IsRunning(type)) {
        _pendingStepId.reset();
        _running = false;
        _runningType.reset();
        _highlightController->Clear();
        // The state is cleared and the callback moved out first, so that the callback may start
        // another tutorial and leave its own callback in place.
        if (auto onFinished = std::exchange(_onFinished, nullptr)) onFinished();
        OnTutorialFinished(type);
    }
    Log::Info(Format("MenuTutorialRunner: tutorial {0} finished.", type));
}

void MenuTutorialRunner::StoreCompleted(TutorialType type) { LocalStorage::SetBool(CompletedKey(type), true); }

bool MenuTutorialRunner::IsCompleted(TutorialType type) const { return LocalStorage::GetBool(CompletedKey(type)); }
bool MenuTutorialRunner::IsAttempted(TutorialType type) const { return LocalStorage::GetBool(AttemptedKey(type)); }

bool MenuTutorialRunner::MarkAttempted(TutorialType type) {
    const bool was = IsAttempted(type);
    if (!was) LocalStorage::SetBool(AttemptedKey(type), true);
    return was;
}

void MenuTutorialRunner::ResetMenuTutorial(TutorialType type) {
    LocalStorage::SetBool(CompletedKey(type), false);
    LocalStorage::SetBool(AttemptedKey(type), false);
    if (!IsRunning(type)) return;
    _running = false;
    _runningType.reset();
    _pendingStepId.reset();
    // The callback is dropped without being run, and no finished event is raised: a reset is not
    // an ending.
    _onFinished = nullptr;
    _highlightController->Clear();
}

void MenuTutorialRunner::SetTargetResolver(TutorialType type, const std::string& stepId, TargetResolver resolver) {
    // Setting the same type and step again replaces the resolver. It is called every frame while
    // its Forced step is current, so it should be cheap, and it may return null.
    _customResolvers[{type, stepId}] = std::move(resolver);
}

void MenuTutorialRunner::SetExtraHighlightTargets(TutorialType type, const std::string& stepId, ExtraResolver resolver) {
    // Extras are gathered only when a step is shown, so a change here waits for the next showing.
    _extraHighlightResolvers[{type, stepId}] = std::move(resolver);
}

}  // namespace Kestrane
