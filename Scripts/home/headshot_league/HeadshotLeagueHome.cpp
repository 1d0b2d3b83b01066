/*
 * Shows the state of HeadshotLeagueManager on the home screen and decides which league popup comes
 * up. A tap on the button and the auto-show both lead to the same opening methods, which pick the
 * table or the final result by whether the league has ended. The popup references double as the
 * record of what is open, so they are cleared whenever a popup goes away. Auto-show paths that
 * open nothing call FinishFlow, as does closing the table.
 */
#include "Scripts/home/headshot_league/HeadshotLeagueHome.h"

#include "Engine/ui/Text.h"
#include "Scripts/foundation/analytics/QVKAnalyticsHelper.h"
#include "Scripts/foundation/helpers/CountdownTextFormat.h"
#include "Scripts/foundation/storage/LocalStorage.h"
#include "Scripts/home/headshot_league/HeadshotLeagueTable.h"

namespace Kestrane {

// The button and its countdown

void HeadshotLeagueTimerLabel::Update() {
    if (!label) return;
    if (!_leagueManager->IsLeagueHomeButtonConfigured()) return label.Label().SetText("");
    if (_leagueManager->HasActiveLeague()) {
        const TimeSpan remaining = _leagueManager->LeagueEndsAtUtc() - WallClock::UtcNow();
        // The clock is read again here, so the league may end between HasActiveLeague and this
        // line; zero or less then reads as finished instead of a negative countdown.
        label.SetText(remaining <= TimeSpan::Zero() ? std::string(FinishedDisplay) : CountdownTextFormat::FromTimeSpan(remaining));
    } else if (_leagueManager->HasFinishedLeagueAwaitingClear()) {
        label.SetText(std::string(FinishedDisplay));
    } else {
        label.Label().SetText("");
    }
}

void HeadshotLeagueHomeButton::Describe(Fields& fields) {
    LiveEventHomeButton::Describe(fields);
    fields("leagueProgressLabel", leagueProgressLabel);
}

void HeadshotLeagueHomeButton::RefreshState() {
    if (!_leagueManager->IsLeagueHomeButtonConfigured()) {
        Object().SetActive(false);
        return;
    }
    // A running league counts as unlocked even below the level threshold, so raising the threshold
    // does not hide progress already made.
    const bool locked = _leagueManager->IsHeadshotLeagueProgressLocked();
    ShowLocked(locked, LocalStorage::GetLevel(), _leagueManager->LeagueUnlockLevelThreshold());
    if (!locked && leagueProgressLabel) {
        leagueProgressLabel->SetText(Format("<sprite color=#21282D name=headshot> {0}", _leagueManager->PlayerTournamentHeadshots()));
    }
}

// The flow

void HeadshotLeagueUIController::Describe(Fields& fields) {
    LiveEventHomeController::Describe(fields);
    fields("leaguePopupTemplate", leaguePopupTemplate)("finalPopupTemplate", finalPopupTemplate)("homeScreenButton", homeScreenButton);
}

void HeadshotLeagueUIController::Inject(Container& services) {
    LiveEventHomeController::Inject(services);
    services(_leagueManager);
}

void HeadshotLeagueUIController::RefreshForHomeScreen() {
    // Comes before the refresh so that a league begun here already shows on the button.
    _leagueManager->EnsureLeagueSessionIfUnlocked();
    RefreshLeagueHomeUi();
}

void HeadshotLeagueUIController::RefreshLeagueHomeUi() {
    const bool configured = _leagueManager->IsLeagueHomeButtonConfigured();
    if (homeScreenButton) homeScreenButton->Object().SetActive(configured);
    if (!configured) {
        CloseIntro();
        CloseTable();
        if (_finalLeaguePopup) _finalLeaguePopup->Object().Destroy();
        _finalLeaguePopup = nullptr;
        FinishFlow();
    }
    if (homeScreenButton) homeScreenButton->RefreshState();
}

bool HeadshotLeagueUIController::WantsToAutoShow() const {
    // A finished league outranks the intro and the rank check: its result is due even if the intro
    // was never seen.
    if (_leagueManager->HasFinishedLeagueAwaitingClear()) return !_finalLeaguePopup;
    if (_leaguePopup || IsIntroOpen() || !_leagueManager->ShouldShowHomeScreenButton() || !_leagueManager->HasActiveLeague()) return false;
    return !LocalStorage::GetBool(LeagueIntroSeenPrefKey) || _leagueManager->IsRankedUp();
}

void HeadshotLeagueUIController::RunAutoShow() {
    if (!TryStartLeagueFlow()) FinishFlow();
}

bool HeadshotLeagueUIController::TryStartLeagueFlow() {
    if (_leagueManager->HasFinishedLeagueAwaitingClear()) {
        CloseTable();
        return TryPresentHeadshotLeagueFinalPopup();
    }
    if (LocalStorage::GetBool(LeagueIntroSeenPrefKey)) {
        // With the intro seen, only a climb opens the table: last seen 8 and now 5 opens it, 5 and
        // 5 does not.
        return _leagueManager->IsRankedUpAgainstLastSeen(_leagueManager->PlayerRank()) && TryOpenHeadshotLeaguePopup();
    }
    ShowIntroThenLeaguePopup();
    return true;
}

void HeadshotLeagueUIController::ShowIntroThenLeaguePopup() {
    OpenIntro([this] {
        // Stored when the intro hands over, not when it opens, so quitting during the intro leaves
        // it unseen.
        LocalStorage::SetBool(LeagueIntroSeenPrefKey, true);
        if (!TryOpenHeadshotLeaguePopup()) FinishFlow();
    });
}

bool HeadshotLeagueUIController::TryOpenHeadshotLeaguePopup() {
    if (!_leagueManager->ShouldShowHomeScreenButton() || _leaguePopup || _finalLeaguePopup) return false;
    // The league can end while the button is still on screen, so a tap may lead to the final
    // result instead of the table.
    if (_leagueManager->HasFinishedLeagueAwaitingClear()) return TryPresentHeadshotLeagueFinalPopup();
    _leaguePopup = &leaguePopupTemplate.Instantiate(popupParent.Get());
    _leaguePopup->AttachUiController(*this);
    _leaguePopup->OnClosed.Subscribe(this, [this] { HandleLeaguePopupClosed(); });
    QVKAnalyticsHelper::Instance()->PopupShown("headshot_league", "HeadshotLeague");
    return true;
}

bool HeadshotLeagueUIController::TryPresentHeadshotLeagueFinalPopup() {
    // False also covers a missing template, which lets the callers finish the flow instead of
    // waiting for a popup.
    if (_finalLeaguePopup || !finalPopupTemplate) return false;
    _finalLeaguePopup = &finalPopupTemplate.Instantiate(popupParent.Get());
    _finalLeaguePopup->AttachUiController(*this);
    QVKAnalyticsHelper::Instance()->PopupShown("headshot_league_final", "HeadshotLeague");
    return true;
}

void HeadshotLeagueUIController::CloseTable() {
    if (_leaguePopup) _leaguePopup->Object().Destroy();
    _leaguePopup = nullptr;
}

void HeadshotLeagueUIController::HandleLeaguePopupClosed() {
    // Cleared first, so that CloseTable, reached through the refresh when the league is switched
    // off, does not destroy a popup that is already closing.
    _leaguePopup = nullptr;
    RefreshLeagueHomeUi();
    FinishFlow();
}

void HeadshotLeagueUIController::OnLeagueFinishedWhileLeaguePopupOpen(HeadshotLeaguePopup& popup) {
    // Ignores a call from a popup that is no longer the current one, or one made before the league
    // has really ended.
    if (&popup != _leaguePopup.Get() || !_leagueManager->HasFinishedLeagueAwaitingClear()) return;
    CloseTable();
    if (!TryPresentHeadshotLeagueFinalPopup()) FinishFlow();
}

void HeadshotLeagueUIController::OnHeadshotLeagueFinalCompleted() {
    _finalLeaguePopup = nullptr;
    // Begins a league only if the finished one was cleared beforehand, because leftover bots block
    // a new start. The table opened below then belongs to the new league.
    _leagueManager->EnsureLeagueSessionIfUnlocked();
    RefreshLeagueHomeUi();
    if (!TryOpenHeadshotLeaguePopup()) FinishFlow();
}

}  // namespace Kestrane
