/*
 * Runs a list of stages in order and stores the completion of each under its key. The first frame
 * picks the first incomplete stage, and the completion event of a running stage starts the one
 * after it.
 */
#include "Scripts/match/tutorial/TutorialManager.h"

#include "Scripts/foundation/storage/LocalStorage.h"

namespace Kestrane {

bool TutorialStage::IsComplete() const { return LocalStorage::GetBool(tutorialCompletedKey); }

void TutorialStage::CompleteStage() {
    // Flag and key are settled before the event, because its handler starts the next stage.
    _isStageActive = false;
    LocalStorage::SetBool(tutorialCompletedKey, true);
    OnStageComplete(*this);
}

void TutorialStage::ResetStage() { LocalStorage::SetBool(tutorialCompletedKey, false); }

void TutorialManager::OnFirstFrame() {
    const auto open = std::ranges::find_if(tutorialStages, [](const Ref<TutorialStage>& stage) { return !stage->IsComplete(); });
    // With every stage complete the search gives the end, so the index equals the list's size and
    // Start leaves no stage active.
    Start(size_t(open - tutorialStages.begin()));
}

void TutorialManager::Start(size_t index) {
    _activeStage = index < tutorialStages.size() ? tutorialStages[index] : Ref<TutorialStage>();
    if (!_activeStage) return;
    _activeStage->OnStageComplete.Subscribe(this, [this, index](TutorialStage& stage) {
        stage.OnStageComplete.Unsubscribe(this);
        Start(index + 1);
    });
    _activeStage->StartStage();
}

void TutorialManager::SkipTutorial() {
    if (_activeStage) _activeStage->Skip();
}

void TutorialManager::ResetTutorial() {
    for (const Ref<TutorialStage>& stage : tutorialStages) stage->ResetStage();
}

}  // namespace Kestrane
