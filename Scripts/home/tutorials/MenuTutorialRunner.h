#pragma once

#include <functional>
#include <map>

#include "Engine/scene/Component.h"
#include "Scripts/home/tutorials/TutorialSequenceConfig.h"
#include "Scripts/progression/ports/ILoadoutTutorials.h"

namespace Kestrane {

class RectTransform;
class Selectable;
class TutorialHighlightController;
class TutorialTargetMarker;

/// Runs one home-screen tutorial at a time: it shows each step over its control, waits until the step is done (a tap on the control,
/// or the feature's own call), and stores which tutorials are finished. Steps find their controls through `TutorialTargetRegistry`,
/// or through a resolver that a feature installs.
class MenuTutorialRunner : public Component, public ILoadoutTutorials {
public:
    using TargetResolver = std::function<Selectable*()>;
    using ExtraResolver = std::function<std::vector<SceneObject*>()>;

    static constexpr std::string_view CloseBoosterChestStepId = "close_booster_chest";

    Event<TutorialType> OnTutorialStarted;
    Event<TutorialType, int, const std::string&> OnStepCompleted;  ///< The type, the step's index and its identifier.
    Event<TutorialType> OnTutorialFinished;

    static std::string CompletedKey(TutorialType type);
    static std::string AttemptedKey(TutorialType type);

    void Describe(Fields& fields) override;

    /// Starts the tutorial when it is enabled, not completed and no other one runs. `onFinished` runs when it ends, or at once when
    /// it cannot start.
    bool TryStart(TutorialType type, std::function<void()> onFinished = nullptr);
    /// Ignored unless that type runs and its current step has that identifier.
    void CompleteStep(TutorialType type, std::string_view stepId);
    /// Takes the running tutorial of that type back to an earlier step, its first unless told. Each step is reported again as it is done
    /// again.
    void Rewind(TutorialType type, int toStep = 0);
    /// Ends the tutorial of that type as completed, after its last step or before it.
    void FinishTutorial(TutorialType type);
    bool IsCompleted(TutorialType type) const;
    bool IsAttempted(TutorialType type) const;
    /// Returns the flag as it was, and sets it.
    bool MarkAttempted(TutorialType type);
    /// Clears both flags; a running tutorial of that type stops without callbacks.
    void ResetMenuTutorial(TutorialType type);

    void SetTargetResolver(TutorialType type, const std::string& stepId, TargetResolver resolver);
    void SetExtraHighlightTargets(TutorialType type, const std::string& stepId, ExtraResolver resolver);
    TutorialSequenceConfig* GetConfig(TutorialType type) const;

    bool IsTutorialRunning() const { return _running; }
    std::optional<TutorialType> RunningType() const { return _runningType; }
    int CurrentStepIndex() const { return _stepIndex; }
    /// The running step, or null.
    const TutorialStepConfig* CurrentStep() const;

    // What the booster and ammunition pop-ups ask.
    bool IsBoosterChestTutorialRunning() const override { return IsRunning(TutorialType::BoosterChest); }
    void CompleteBoosterChestStep() override { CompleteStep(TutorialType::BoosterChest, CloseBoosterChestStepId); }
    bool IsAmmoEquipTutorialRunning() const override { return IsRunning(TutorialType::SpecialAmmoEquip); }
    void TryStartAmmoEquipTutorial(std::function<void()> onDone) override { TryStart(TutorialType::SpecialAmmoEquip, std::move(onDone)); }

private:
    using StepKey = std::pair<TutorialType, std::string>;

    void OnCreate() override;
    void Update() override;
    bool IsRunning(TutorialType type) const { return _running && _runningType == type; }
    void ShowCurrentStep();
    void Show(const TutorialStepConfig& step, Selectable* target, RectTransform* handAnchor, const std::vector<SceneObject*>& extras);
    std::vector<SceneObject*> ExtrasFor(const std::string& stepId) const;
    void OnMarkerRegistered(const std::string& key, TutorialTargetMarker& marker);
    void OnTargetClicked();
    void StoreCompleted(TutorialType type);

    std::vector<Asset<TutorialSequenceConfig>> sequenceConfigs;
    Ref<TutorialHighlightController> _highlightController;

    std::map<TutorialType, Asset<TutorialSequenceConfig>> _configsByType;
    std::map<StepKey, TargetResolver> _customResolvers;
    std::map<StepKey, ExtraResolver> _extraHighlightResolvers;

    bool _running = false;
    std::optional<TutorialType> _runningType;
    int _stepIndex = 0;
    std::optional<std::string> _pendingStepId;  ///< Waits for its control to register.
    std::function<void()> _onFinished;
};

}  // namespace Kestrane
