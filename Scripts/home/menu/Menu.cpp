/*
 * Takes the player from a Play press through the guards, a possible intro, the search and the
 * versus screen, and sets the home windows back afterwards. The level index is stored first, and
 * the later steps read it from the member, because an intro may hold them up for any length of
 * time. StartLevelTransition raises the under-way flag and Restart lowers it; in between, Update
 * stops preparing intros.
 */
#include "Scripts/home/menu/Menu.h"

#include "Engine/ui/Preload.h"
#include "Scripts/foundation/menu_queue/MenuActionQueue.h"
#include "Scripts/foundation/ports/IOfferEngine.h"
#include "Scripts/foundation/windows/TweenWindow.h"
#include "Scripts/home/carousel/LevelSelector.h"
#include "Scripts/home/intros/SpecialItemIntroManager.h"
#include "Scripts/home/menu/MatchFoundUI.h"
#include "Scripts/home/victory_path/VictoryPathHome.h"
#include "Scripts/match/flow/MatchInfo.h"
#include "Scripts/match/levels/LevelsManager.h"
#include "Scripts/progression/chests/GearChestController.h"
#include "Scripts/progression/gear/suggestion/ItemUpgradeSuggestionController.h"
#include "Scripts/shop/purchases/IAPHelper.h"

namespace Kestrane {
namespace {

void ReportLocation(const std::string& location) {
    if (const auto offers = IOfferEngine::Find()) offers->ReportTransition(location);
}

}  // namespace

void Menu::Describe(Fields& fields) {
    fields("_mainMenu", _mainMenu)("_resources", _resources)("_playerProfilePreview", _playerProfilePreview);
    fields("_searchUI", _searchUI)("_matchFoundUI", _matchFoundUI);
}

void Menu::OnCreate() { _levelSelector->OnStartPressed.Subscribe(this, &Menu::OnClickPlay); }

void Menu::OnDisable() { _matchFoundUI->Hide(true); }

void Menu::Update() {
    if (!_matchUnderWay) _specialItemIntroManager->Expect(_levelSelector->CurrentLevelIndex());
}

void Menu::OnClickPlay(int index) {
    // Both guards stand before the index and the battle context are touched, so a refused press
    // leaves them as they were. Their services are optional, so each is tested first.
    if (_victoryPath && _victoryPath->TryBlockMatchStart()) return;
    // Bought chests open once their currencies' icons have flown, and would open over the search.
    if (_iap && _iap->HasChestsDue()) return;
    _levelIndex = index;
    MatchInfo::Current().BeginBattleContext();
    _specialItemIntroManager->TryShowIntro(index, [this] { StartLevelTransition(); });
}

void Menu::StartMatchSkippingPopups(int index) {
    // The index must be set before the transition, which reads ahead the level it names; Search
    // uses it again once an opponent is found.
    _levelIndex = index;
    MatchInfo::Current().BeginBattleContext();
    StartLevelTransition();
}

void Menu::StartLevelTransition() {
    _matchUnderWay = true;
    Preload::Reach(LevelsManager::MatchComing);  // while the search and versus pages cover the screen
    for (const auto& window : {_mainMenu, _resources, _playerProfilePreview}) window->SetActive(false);
    _levelsManager->ReadAhead(_levelIndex);
    // An earlier search is stopped first, so that two do not run side by side.
    _search.Stop();
    _search = StartRoutine(Search());
    ReportLocation("match_screen");
}

Routine Menu::Search() {
    co_await _searchUI.Search();
    OnOpponentFounded(_levelIndex);
}

void Menu::SetOpponent(const OpponentInfo& info, bool playerShootsFirst, bool showFirstShooterRevolverReveal) {
    _searchUI.ShowMarker(info.CountryCode());
    _searchUI.AnimateText(true, "Opponent found...");
    StartRoutine(_matchFoundUI->Show(info, playerShootsFirst, showFirstShooterRevolverReveal));
}

void Menu::Restart() {
    // Lowering the flag lets Update prepare the intro for the next match again.
    _matchUnderWay = false;
    _mainMenu->SetActive(true, true);
    _resources->SetActive(true, true);
    _searchUI.SetActive(false, true);
    _matchFoundUI->Hide(true);
    _playerProfilePreview->SetActive(true);
    ReportLocation("home_screen");
    if (_chests) _chests->UpdateUI();
    if (_upgradeSuggestion) _upgradeSuggestion->RefreshSuggestion(true, true);
    OnReturned();
    _menuActionQueue->StartRun(MenuContext::MatchReturn);
}

}  // namespace Kestrane
