/*
 * Shows the state of the run on the home screen and decides which of its screens opens next. The
 * button draws what the manager reports and raises RefreshRequested when its texts can no longer
 * be kept right; the controller answers by refreshing the manager, then the button. Each time a
 * map or result popup closes, control returns to RunFlow, which reads the manager afresh and opens
 * the next screen or ends the flow. The manager is the shared state, so it has to be updated
 * before anything is drawn from it.
 */
#include "Scripts/home/victory_path/VictoryPathHome.h"

#include "Engine/animation/Animator.h"
#include "Engine/core/Format.h"
#include "Engine/core/Strings.h"
#include "Engine/core/Time.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "Scripts/foundation/helpers/CountdownTextFormat.h"
#include "Scripts/foundation/storage/LocalStorage.h"
#include "Scripts/home/victory_path/VictoryPathConfig.h"
#include "Scripts/home/victory_path/VictoryPathEventScreen.h"
#include "Scripts/home/victory_path/VictoryPathManager.h"
#include "Scripts/home/victory_path/VictoryPathWidgets.h"
#include "Scripts/progression/chests/ChestConfig.h"

namespace Kestrane {
namespace {

// Checkpoint indexes count from 1, so the checkpoint count is itself the index of the last chest.
// Null when the track has no layout or the layout no chests.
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
    // A locked button only needs a scheduled run to show. An unlocked one needs something to say:
    // a run in progress, an end not yet acknowledged, or a known next start.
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
    // A number appears from two owed chests up: 0 or 1 gives "!", 3 gives "3".
    _badgeLabel->SetText(owed < 2 ? "!" : std::to_string(owed));
    if (_locked) {
        _hearts->Object().SetActive(false);
        _labelText->SetText(Format(LockedFormat, battles, _manager->UnlockBattleCount()));
    } else {
        RefreshTexts();
        _nextTextRefresh = Time::RealNow() + 1;
    }
    // The controller answers this by calling Refresh again. The object is active by then, so
    // wasVisible is true and the second call does not ask once more.
    if (!wasVisible) RefreshRequested();
}

// False means that the manager's state is out of date and no text fits it; Update then asks for a
// refresh. The order matters: a finished run waiting to be shown wins over the countdown to the
// next one.
bool VictoryPathHomeButton::RefreshTexts() {
    const VictoryPathPhase phase = _manager->Phase();
    _hearts->Object().SetActive(phase == VictoryPathPhase::Active);
    if (phase == VictoryPathPhase::Active) {
        _hearts->Set(_manager->Hearts(), _manager->MaxHearts(), false);
        _labelText->SetText(ToUpper(CountdownTextFormat::FromTimeSpan(_manager->TimeLeft())));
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
    // Small delays do not add up: due at 10 and run at 10.4, the next refresh is at 11. After a
    // longer gap, due at 10 and run at 15, it starts over at 16 instead of making up the missed
    // seconds.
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
    // Without a chest the images keep the sprites they already have.
    if (const ChestConfig* chest = FinalChest(*_config, *_manager)) {
        _chestClosed->SetSprite(chest->chestIcon);
        _chestOpen->SetSprite(chest->openIcon);
    }
    _chestAnimator->Play(completed ? ChestOpenedAnimation : ChestClosedAnimation);
}

void VictoryPathFinishedPopup::Close() {
    // A second press while the popup animates out is ignored, so one routine runs and Closed is
    // raised once.
    if (std::exchange(_closing, true)) return;
    _animator->SetTrigger(CloseTrigger);
    StartRoutine(CloseWhenOut());
}

Routine VictoryPathFinishedPopup::CloseWhenOut() {
    co_await Until([this] { return _animator->HasFinished(OutState); });
    // Subscribers run while the popup still exists; it is destroyed only after they return.
    Closed();
    Object().Destroy();
}

// The controller

void VictoryPathUIController::Describe(Fields& fields) {
    LiveEventHomeController::Describe(fields);
    fields("eventScreenTemplate", eventScreenTemplate)("finishedTemplate", finishedTemplate)("homeScreenButton", homeScreenButton);
}

void VictoryPathUIController::Inject(Container& services) {
    LiveEventHomeController::Inject(services);
    services(_manager);
}

void VictoryPathUIController::OnCreate() {
    LiveEventHomeController::OnCreate();
    homeScreenButton->RefreshRequested.Subscribe(this, &VictoryPathUIController::RefreshForHomeScreen);
    // A state change only redraws the button. Going through RefreshForHomeScreen would refresh the
    // manager again from within its own event.
    _manager->StateChanged.Subscribe(this, [this] { homeScreenButton->Refresh(); });
}

void VictoryPathUIController::RefreshForHomeScreen() {
    _manager->Refresh(LocalStorage::GetLevel());
    homeScreenButton->Refresh();
}

bool VictoryPathUIController::TryBlockMatchStart() {
    if (!_manager->IsEnabled() || !_manager->IsOutOfHeartsPending()) return false;
    if (CanShowAnyScreen()) OpenEventScreen(false);
    // The match is held back even when the map cannot open now, for instance because it is already
    // open.
    return true;
}

bool VictoryPathUIController::CanShowAnyScreen() const {
    return !_eventScreen && !_finishedPopup && !IsIntroOpen() && _manager->IsEnabled() && _manager->Phase() != VictoryPathPhase::NotStarted;
}

bool VictoryPathUIController::WantsToAutoShow() const {
    return CanShowAnyScreen() && (!_manager->IntroSeen() || _manager->HasUnseenChanges() || _manager->IsFinishedPending());
}

// Picks one screen, in order: the intro, the map, the result popup. A finished run that still owes
// chests gets the map first; once that closes with none owed, the next pass opens the popup.
void VictoryPathUIController::RunFlow(bool openEventScreen) {
    if (!_manager->IntroSeen()) return OpenIntroThen(true);
    const bool pending = _manager->IsFinishedPending();
    if ((pending && _manager->HasOwedChests()) || (!pending && _manager->HasUnseenChanges()) || openEventScreen)
        return OpenEventScreen(false);
    if (pending) return OpenFinishedPopup();
    FinishFlow();
}

void VictoryPathUIController::OnHomeButtonClicked() {
    if (!CanShowAnyScreen()) return;
    const bool waiting = _manager->Phase() == VictoryPathPhase::Waiting;
    if (waiting && !_manager->IsFinishedPending()) return;
    // Waiting gets here only with a finished run pending, so the map is not forced and the popup
    // can come up. In the other phases a click opens the map.
    RunFlow(!waiting);
}

void VictoryPathUIController::OpenEventScreen(bool introScroll) {
    VictoryPathEventScreen& screen = eventScreenTemplate.Instantiate(popupParent.Get());
    // Has to be set before the screen's first frame, so it directly follows Instantiate.
    if (introScroll) screen.PlayIntroScroll();
    _eventScreen = &screen;
    screen.Closed.Subscribe(this, &VictoryPathUIController::OnEventScreenClosed);
    screen.InfoClicked.Subscribe(this, [this] {
        if (!IsIntroOpen()) OpenIntroThen(false);
    });
}

void VictoryPathUIController::OnEventScreenClosed() {
    _eventScreen = nullptr;
    // Comes before RunFlow, which opens the map again if it still finds unseen changes or owed
    // chests.
    _manager->MarkEventScreenShown();
    homeScreenButton->Refresh();
    RunFlow(false);
}

// With thenMap false the intro was opened from the map's info button, and the map is still there
// behind it.
void VictoryPathUIController::OpenIntroThen(bool thenMap) {
    OpenIntro([this, thenMap] {
        _manager->MarkIntroSeen();
        if (thenMap) OpenEventScreen(true);
    });
}

void VictoryPathUIController::OpenFinishedPopup() {
    VictoryPathFinishedPopup& popup = finishedTemplate.Instantiate(popupParent.Get());
    _finishedPopup = &popup;
    // The kind is read before the close handler consumes the finished run.
    popup.Show(_manager->FinishedKind());
    popup.Closed.Subscribe(this, [this] {
        _finishedPopup = nullptr;
        _manager->TryConsumeFinished();
        RefreshForHomeScreen();
        // If the refresh has just started a new run, its map opens at once; otherwise the flow
        // goes on to whatever is left.
        RunFlow(_manager->Phase() == VictoryPathPhase::Active);
    });
}

}  // namespace Kestrane
