#include "Scripts/home/victory_path/VictoryPathHome.h"

#include "Engine/animation/Animator.h"
#include "Engine/core/Format.h"
#include "Engine/core/Time.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "Scripts/foundation/helpers/CountdownTextFormat.h"
#include "Scripts/foundation/menu_queue/MenuActionQueue.h"
#include "Scripts/foundation/remote/RemoteConfigController.h"
#include "Scripts/foundation/storage/LocalStorage.h"
#include "Scripts/foundation/windows/InfoPopup.h"
#include "Scripts/home/menu/Menu.h"
#include "Scripts/home/victory_path/VictoryPathConfig.h"
#include "Scripts/home/victory_path/VictoryPathEventScreen.h"
#include "Scripts/home/victory_path/VictoryPathManager.h"
#include "Scripts/home/victory_path/VictoryPathWidgets.h"
#include "Scripts/progression/chests/ChestConfig.h"

namespace Kestrane {
namespace {

std::string Upper(std::string text) {
    for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

const ChestConfig* FinalChest(const VictoryPathConfig& config, const VictoryPathManager& manager) {
    const Prefab<VictoryPathLayout> layout = config.GetLayout(manager.Track().Name());
    return layout ? layout->GetCheckpointChest(manager.Track().CheckpointCount()).Get() : nullptr;
}

}  // namespace

// The button

void VictoryPathHomeButton::Describe(Fields& fields) {
    HomeScreenOfferButton::Describe(fields);
    fields("hearts", _hearts)("labelText", _labelText)("lockIcon", _lockIcon)("dudeOnIsland", _dudeOnIsland);
    fields("lockedTint", _lockedTint)("badge", _badge)("badgeLabel", _badgeLabel);
}

void VictoryPathHomeButton::Inject(Container& services) { services(_manager); }

void VictoryPathHomeButton::Refresh() {
    const int battles = LocalStorage::GetLevel();
    _locked = battles < _manager->UnlockBattleCount();
    const VictoryPathPhase phase = _manager->Phase();
    const bool visible = _manager->IsEnabled() && (_locked ? _manager->HasRunScheduled()
                                                           : phase == VictoryPathPhase::Active || _manager->IsFinishedPending() ||
                                                                 _manager->TryGetNextRunStart().has_value());
    const bool wasVisible = Object().IsActiveSelf();
    Object().SetActive(visible);
    if (!visible) return;

    _lockIcon->SetActive(_locked);
    SetInteractable(!_locked);
    _dudeOnIsland->SetColor(_locked ? _lockedTint : Color::White);
    const int owed = int(_manager->OwedChests().size());
    _badge->SetActive(!_locked && (_manager->HasUnseenChanges() || _manager->IsFinishedPending()));
    _badgeLabel->SetText(owed < 2 ? "!" : std::to_string(owed));
    if (_locked) {
        _hearts->Object().SetActive(false);
        _labelText->SetText(Format(LockedFormat, battles, _manager->UnlockBattleCount()));
    } else {
        RefreshTexts();
        _nextTextRefresh = Time::RealNow() + 1;
    }
    if (!wasVisible) RefreshRequested();
}

bool VictoryPathHomeButton::RefreshTexts() {
    const VictoryPathPhase phase = _manager->Phase();
    _hearts->Object().SetActive(phase == VictoryPathPhase::Active);
    if (phase == VictoryPathPhase::Active) {
        _hearts->Set(_manager->Hearts(), _manager->MaxHearts(), false);
        _labelText->SetText(Upper(CountdownTextFormat::FromTimeSpan(_manager->TimeLeft())));
        return _manager->HasTimeLeft();
    }
    if (_manager->IsFinishedPending()) {
        _labelText->SetText(EventOverText);
        return true;
    }
    // A completed run whose time is up has to be ended before the next one can start.
    if (phase == VictoryPathPhase::Completed && !_manager->HasTimeLeft()) return false;
    const auto wait = _manager->TryGetTimeUntilNextRun();
    if (_manager->IsNextRunDue() || !wait) return false;
    const std::string time = CountdownTextFormat::FromTimeSpan(*wait);
    _labelText->SetText(Format(_manager->Phase() == VictoryPathPhase::NotStarted ? StartsInFormat : NextInFormat, time));
    return true;
}

void VictoryPathHomeButton::Update() {
    if (_locked || !Object().IsActiveInHierarchy()) return;
    const double now = Time::RealNow();
    if (now < _nextTextRefresh) return;
    _nextTextRefresh = now - _nextTextRefresh > 1 ? now + 1 : _nextTextRefresh + 1;
    if (!RefreshTexts()) RefreshRequested();
}

// The end of a run

void VictoryPathFinishedPopup::Describe(Fields& fields) {
    fields("resultText", _resultText)("chestAnimator", _chestAnimator)("chestClosed", _chestClosed)("chestOpen", _chestOpen);
    fields("animator", _animator);
}

void VictoryPathFinishedPopup::Inject(Container& services) { services(_manager)(_config); }

void VictoryPathFinishedPopup::Show(VictoryPathFinishedKind kind) {
    const bool completed = kind == VictoryPathFinishedKind::Completed;
    _resultText->SetText(completed ? CompletedText : NotCompletedText);
    if (const ChestConfig* chest = FinalChest(*_config, *_manager)) {
        _chestClosed->SetSprite(chest->chestIcon);
        _chestOpen->SetSprite(chest->openIcon);
    }
    _chestAnimator->Play(completed ? ChestOpenedAnimation : ChestClosedAnimation);
}

void VictoryPathFinishedPopup::Close() {
    if (std::exchange(_closing, true)) return;
    _animator->SetTrigger(CloseTrigger);
    StartRoutine(CloseWhenOut());
}

Routine VictoryPathFinishedPopup::CloseWhenOut() {
    co_await Until([this] { return _animator->HasFinished(OutState); });
    Closed();
    Object().Destroy();
}

// The controller

void VictoryPathUIController::Describe(Fields& fields) {
    fields("popupParent", _popupParent)("eventScreenTemplate", _eventScreenTemplate)("introTemplate", _introTemplate);
    fields("finishedTemplate", _finishedTemplate)("homeButton", _homeButton);
}

void VictoryPathUIController::Inject(Container& services) {
    services(_manager)(_menuActionQueue);
    services.Get<Menu>().OnReturned.Subscribe(this, &VictoryPathUIController::RefreshForHomeScreen);
}

void VictoryPathUIController::OnCreate() {
    _homeButton->OnButtonClicked.Subscribe(this, &VictoryPathUIController::OpenFromButton);
    _homeButton->RefreshRequested.Subscribe(this, &VictoryPathUIController::RefreshForHomeScreen);
    RemoteConfigController::OnRemoteConfigApplied().Subscribe(this, &VictoryPathUIController::RefreshForHomeScreen);
    _manager->StateChanged.Subscribe(this, [this] { _homeButton->Refresh(); });
    _menuAction.emplace(
        MenuActionId::VictoryPath, [this](MenuContext) { return WantsToAutoShow(); },
        [this](MenuContext, MenuActionDone done) {
            _onFlowFinished = std::move(done);
            RunFlow(false);
        });
    _menuActionQueue->Register(&*_menuAction);
}

void VictoryPathUIController::OnFirstFrame() { RefreshForHomeScreen(); }

void VictoryPathUIController::RefreshForHomeScreen() {
    _manager->Refresh(LocalStorage::GetLevel());
    _homeButton->Refresh();
}

bool VictoryPathUIController::TryBlockMatchStart() {
    if (!_manager->IsEnabled() || !_manager->IsOutOfHeartsPending()) return false;
    if (CanShowAnyScreen()) OpenEventScreen(false);
    return true;
}

bool VictoryPathUIController::CanShowAnyScreen() const {
    return !_eventScreen && !_finishedPopup && !_intro && _manager->IsEnabled() && _manager->Phase() != VictoryPathPhase::NotStarted;
}

bool VictoryPathUIController::WantsToAutoShow() const {
    return CanShowAnyScreen() && (!_manager->IntroSeen() || _manager->HasUnseenChanges() || _manager->IsFinishedPending());
}

void VictoryPathUIController::RunFlow(bool openEventScreen) {
    if (!_manager->IntroSeen()) return OpenIntro(true);
    const bool pending = _manager->IsFinishedPending();
    if ((pending && _manager->HasOwedChests()) || (!pending && _manager->HasUnseenChanges()) || openEventScreen)
        return OpenEventScreen(false);
    if (pending) return OpenFinishedPopup();
    FinishFlow();
}

void VictoryPathUIController::FinishFlow() {
    if (auto done = std::exchange(_onFlowFinished, nullptr)) done(MenuActionOutcome::Continue);
}

void VictoryPathUIController::OpenFromButton() {
    if (!CanShowAnyScreen()) return;
    const bool waiting = _manager->Phase() == VictoryPathPhase::Waiting;
    if (waiting && !_manager->IsFinishedPending()) return;
    RunFlow(!waiting);
}

void VictoryPathUIController::OpenEventScreen(bool introScroll) {
    VictoryPathEventScreen& screen = _eventScreenTemplate.Instantiate(_popupParent.Get());
    if (introScroll) screen.PlayIntroScroll();
    _eventScreen = &screen;
    screen.Closed.Subscribe(this, &VictoryPathUIController::OnEventScreenClosed);
    screen.InfoClicked.Subscribe(this, [this] {
        if (!_intro) OpenIntro(false);
    });
}

void VictoryPathUIController::OnEventScreenClosed() {
    _eventScreen = nullptr;
    _manager->MarkEventScreenShown();
    _homeButton->Refresh();
    RunFlow(false);
}

void VictoryPathUIController::OpenIntro(bool thenMap) {
    InfoPopup& intro = _introTemplate.Instantiate(_popupParent.Get());
    _intro = &intro;
    intro.OnPlay.Subscribe(this, [this, thenMap] {
        _intro = nullptr;
        _manager->MarkIntroSeen();
        if (thenMap) OpenEventScreen(true);
    });
}

void VictoryPathUIController::OpenFinishedPopup() {
    VictoryPathFinishedPopup& popup = _finishedTemplate.Instantiate(_popupParent.Get());
    _finishedPopup = &popup;
    popup.Show(_manager->FinishedKind());
    popup.Closed.Subscribe(this, [this] {
        _finishedPopup = nullptr;
        _manager->TryConsumeFinished();
        RefreshForHomeScreen();
        RunFlow(_manager->Phase() == VictoryPathPhase::Active);
    });
}

}  // namespace Kestrane
