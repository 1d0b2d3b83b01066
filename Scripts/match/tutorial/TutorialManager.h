#pragma once

#include "Engine/scene/Component.h"
#include "Scripts/foundation/ports/ITutorialLevel.h"

namespace Kestrane {

/// One lesson. Only its completion is stored, so one that is interrupted starts over at the next launch.
class TutorialStage : public Component {
public:
    Event<TutorialStage&> OnStageComplete;

    void Describe(Fields& fields) override { fields("tutorialCompletedKey", tutorialCompletedKey); }

    bool IsStageActive() const { return _isStageActive; }
    bool IsComplete() const;
    virtual void StartStage() { _isStageActive = true; }
    virtual void CompleteStage();
    virtual void Skip() { CompleteStage(); }
    void ResetStage();

private:
    std::string tutorialCompletedKey = "CompleteKey";
    bool _isStageActive = false;
};

/// Runs the stages one after another, from the first that is not complete.
class TutorialManager : public Component, public ITutorialLevel {
public:
    void Describe(Fields& fields) override { fields("tutorialStages", tutorialStages); }

    bool IsTutorialLevel() const override { return tutorialStages.front()->IsStageActive(); }
    void SkipTutorial();
    /// Takes effect at the next launch.
    void ResetTutorial();

protected:
    void OnFirstFrame() override;

private:
    void Start(size_t index);

    std::vector<Ref<TutorialStage>> tutorialStages;  ///< The first is the scripted match.
    Ref<TutorialStage> _activeStage;
};

}  // namespace Kestrane
