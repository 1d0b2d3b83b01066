/*
 * Builds a strip of arena cards, slides it so that the selected card is in view, and keeps the
 * cards' locks in step with the trophies. A trophy change goes through FollowTrophies, which opens
 * or locks cards quietly and leaves the highest newly reached one for an unlock show. That show
 * starts at once in the menu and otherwise waits in _pendingUnlockIndex for the menu queue. While
 * it plays, HideUI clears the screen, and at its end HideUI restores the screen and tells the
 * queue to go on. A changed level definition only clears _ready; the cards are rebuilt when the
 * page is next enabled or a remote config arrives while it is showing.
 */
#include "Scripts/home/carousel/LevelSelector.h"

#include "Engine/ui/Canvas.h"
#include "Engine/ui/UITween.h"
#include "Scripts/foundation/analytics/QVKAnalyticsHelper.h"
#include "Scripts/foundation/menu_queue/MenuActionQueue.h"
#include "Scripts/foundation/remote/RemoteConfigController.h"
#include "Scripts/foundation/windows/TabsManager.h"
#include "Scripts/foundation/windows/TweenWindow.h"
#include "Scripts/home/carousel/LevelCard.h"
#include "Scripts/home/victory_path/VictoryPathManager.h"
#include "Scripts/home/widgets/HomeWidgets.h"
#include "Scripts/match/flow/GameManager.h"
#include "Scripts/match/levels/LevelsManager.h"
#include "Scripts/match/rating/PrefsInt.h"
#include "Scripts/progression/gear/suggestion/ItemUpgradeSuggestionController.h"
#include "Scripts/progression/gear/suggestion/ItemUpgradeSuggestionUI.h"
#include "Scripts/progression/loadout/MenuButtons.h"

namespace Kestrane {
namespace {

constexpr float SnapBackShare = 0.25f;  // Of a card: a shorter drag changes nothing.

}  // namespace

void LevelSelector::Describe(Fields& fields) {
    fields("cardTemplate", _cardTemplate)("_levelsHolder", _levelsHolder)("_spacing", _spacing)("_moveTime", _moveTime)("_ease", _ease);
    fields("_prevButton", _prevButton)("_nextButton", _nextButton)("_rating", _rating);
    fields("ammoInventoryButton", _ammoInventoryButton)("boosterMenuButton", _boosterMenuButton)("_sidePanels", _sidePanels);
}

void LevelSelector::DescribeActions(Actions& actions) {
    actions("NextLevel", [this] { MoveTo(_currentIndex + 1, false, "manual"); })("PrevLevel",
                                                                                 [this] { MoveTo(_currentIndex - 1, false, "manual"); });
}

void LevelSelector::Inject(Container& services) {
    services(_gameManager)(_levelsManager)(_tabsManager)(_menuActionQueue).Optional(_itemUpgradeSuggestionController);
    services.Optional(_victoryPath);
}

void LevelSelector::OnCreate() {
    _menuActionQueue->Register(&_menuAction);
    // The cards stay as they are for now, and until the rebuild FollowTrophies ignores trophy
    // changes.
    _levelsManager->OnLevelDefinitionChanged.Subscribe(this, [this] { _ready = false; });
    _rating->OnUpdated.Subscribe(this, &LevelSelector::FollowTrophies);
    if (_victoryPath) _victoryPath->StateChanged.Subscribe(this, &LevelSelector::RefreshVictoryPathHints);
    // Back from a match, the selected card brings its Play button in again once the wipe has opened.
    _gameManager->OnStateChanged.Subscribe(this, [this](GameState state) {
        const bool back = state == GameState::Menu && _lastGameState != GameState::None && _lastGameState != GameState::Menu;
        _lastGameState = state;
        if (back && !_levelsCards.empty()) _levelsCards[_currentIndex]->HideStartButton();
    });
    RemoteConfigController::OnRemoteConfigApplied().Subscribe(this, [this] {
        // A hidden page can skip this, since OnEnable rebuilds stale cards and refreshes the
        // buttons.
        if (!IsActiveAndEnabled()) return;
        _ready ? RefreshItemUpgradeSuggestion() : GenerateLevels();
        // A feature switched on or off, or unlocked later, remotely.
        for (MenuButtonBase* button : FeatureButtons()) {
            if (button) button->Refresh();
        }
    });
}

void LevelSelector::OnEnable() {
    GenerateIfStale();
    for (MenuButtonBase* button : FeatureButtons()) {
        if (button) button->Refresh();
    }
}

// So that they pop in again when the page comes back.
void LevelSelector::OnDisable() {
    for (MenuButtonBase* button : FeatureButtons()) {
        if (button) button->Hide();
    }
}

void LevelSelector::GenerateIfStale() {
    if (!_ready && IsActiveAndEnabled()) GenerateLevels();
}

void LevelSelector::GenerateLevels() {
    // The selection is remembered by its arena data rather than its index, because the new
    // definition may order the arenas differently.
    const Asset<ArenaData> selected = _levelsCards.empty() ? nullptr : _levelsCards[_currentIndex]->Data();
    // The suggestion view is shared and sits inside the selected card, so it has to move out
    // before the cards are destroyed or it would go with them.
    DetachItemUpgradeSuggestion();
    // The list is emptied before the cards are switched off, so code run by an unlock that ends
    // here finds no old cards in it.
    for (const Ref<LevelCard>& card : std::exchange(_levelsCards, {})) {
        card->Object().SetActive(false);  // Ends an unlock that is playing on it.
        card->Object().Destroy();
    }
    // The index pointed into the old cards. The new ones get their locks from the current
    // trophies, so there is nothing left to show.
    _pendingUnlockIndex = -1;
    int keep = std::numeric_limits<int>::max();
    for (int index = 0; const Arena& arena : _levelsManager->Arenas()) {
        LevelCard& card = _cardTemplate.Instantiate(&_levelsHolder->Object());
        RectTransform& rect = RectTransform::Of(card.Object());
        // On a wide screen a card's neighbours stay beyond the edges.
        _stride = std::max(rect.Width() + _spacing, RectTransform::Of(Object()).Width());
        // With a stride of 1080 the cards stand at 0, 1080 and 2160, and StripPosition(2) moves
        // the strip to -2160 to bring the third into view.
        rect.SetAnchoredPosition({_stride * float(index), 0});
        card.SetData(arena, index, _levelsManager->ArenaTrophies().GetUnlockTrophiesForArena(index));
        card.SetLocked(_rating->ActualValue() < card.RequiredTrophies());
        card.OnStart.Subscribe(this, &LevelSelector::OnStart);
        _levelsCards.push_back(&card);
        if (arena.Data == selected) keep = index;
        ++index;
    }
    _ready = true;
    // If the old selection is gone, or there was none, keep is still the largest int and the
    // highest open arena is chosen. An old selection that is now locked falls back to that arena
    // too.
    MoveTo(std::min(keep, HighestUnlocked()), true);
    RefreshItemUpgradeSuggestion();
    RefreshVictoryPathHints();
}

void LevelSelector::RefreshVictoryPathHints() {
    const bool running = _victoryPath && _victoryPath->IsEnabled() && _victoryPath->Phase() == VictoryPathPhase::Active;
    // Outside an active run the -1 is still passed to each card, which clears hints left from
    // before.
    const int counted = running && !_levelsCards.empty() ? HighestUnlocked() : -1;
    for (const Ref<LevelCard>& card : _levelsCards) card->SetVictoryPathArena(counted);
}

int LevelSelector::HighestUnlocked() const {
    int highest = 0;
    for (int index = 0; index <= MaxLevel(); ++index) {
        // The last threshold reached wins: with 0, 100 and 300 required, 150 trophies give index
        // 1. With no threshold reached, or no cards, the result is 0.
        if (_rating->ActualValue() >= _levelsCards[index]->RequiredTrophies()) highest = index;
    }
    return highest;
}

// Of several arenas reached at once, only the highest has its unlock shown.
void LevelSelector::FollowTrophies() {
    if (!_ready || _levelsCards.empty()) return;
    const int highest = HighestUnlocked();
    bool relocked = false;
    for (int index = 0; index <= MaxLevel(); ++index) {
        // An open card above the highest reached arena means that trophies were lost, and the
        // selection then moves down to that arena.
        relocked |= index > highest && !_levelsCards[index]->Locked();
        // The highest card is left out because its lock still has to show, below, whether an
        // unlock is due. Going from arena 1 straight to 3 opens card 2 here without a show and
        // leaves card 3 locked.
        if (index != highest && _levelsCards[index]->Locked() != (index > highest)) _levelsCards[index]->SetLocked(index > highest);
    }
    if (relocked) MoveTo(highest, false);
    RefreshVictoryPathHints();
    // This also withdraws an unlock that was waiting if the trophies have since dropped below its
    // arena.
    _pendingUnlockIndex = _levelsCards[highest]->Locked() ? highest : -1;
    // The index is cleared as the show starts, so the menu queue won't run the same unlock again.
    if (_pendingUnlockIndex >= 0 && _gameManager->State() == GameState::Menu) OnLevelUnlocked(std::exchange(_pendingUnlockIndex, -1));
}

bool LevelSelector::IsActiveCardLocked() const { return !_levelsCards.empty() && _levelsCards[_currentIndex]->Locked(); }

void LevelSelector::OnStart() {
    // IsActiveCardLocked is false when there are no cards, hence the separate check for an empty
    // list.
    if (!_levelsCards.empty() && !IsActiveCardLocked()) OnStartPressed(_currentIndex);
}

void LevelSelector::MoveTo(int index, bool instant, std::string_view arenaSwitchType) {
    if (_levelsCards.empty()) return;
    // Callers may step past either end; the arrows and drags rely on this.
    index = Clamp(index, 0, MaxLevel());
    // Only a real change with a given type is reported, so a drag that snaps back to the same card
    // sends nothing.
    const bool arenaSwitch = !arenaSwitchType.empty() && index != _currentIndex;
    // Reported arenas count from 1: going from index 0 to index 1 sends 1 and 2.
    if (arenaSwitch) QVKAnalyticsHelper::Instance()->ArenaSwitch(_currentIndex + 1, index + 1, arenaSwitchType);
    _currentIndex = index;
    // Uses _currentIndex, so it must follow the assignment above.
    AttachItemUpgradeSuggestion(arenaSwitch);
    _prevButton->SetActive(index > 0, instant);
    _nextButton->SetActive(index < MaxLevel(), instant);
    for (int i = 0; i <= MaxLevel(); ++i) _levelsCards[i]->SetSelected(i == index);

    // A move still under way would pull the strip towards its old target.
    _moveTween.Kill();
    _moveTween = UITween::AnchoredX(*_levelsHolder, StripPosition(index), _moveTime).SetEase(_ease);
    if (instant) _moveTween.Complete();
}

void LevelSelector::OnDrag(const PointerEvent& event) {
    const Vec2 strip = _levelsHolder->AnchoredPosition();
    // Dividing by the canvas scale turns the pointer's movement into the strip's units: 30 at a
    // scale of 1.5 moves it by 20.
    const float x = strip.x + event.delta.x / Canvas::ScaleFactor();
    // Positions grow more negative to the right, so the next card gives the lower bound. At index
    // 1 with a stride of 1000 the strip stays within -2000 and 0; at either end StripPosition
    // clamps the index, so it can't be pulled past the outer card.
    _levelsHolder->SetAnchoredPosition({Clamp(x, StripPosition(_currentIndex + 1), StripPosition(_currentIndex - 1)), strip.y});
}

void LevelSelector::OnEndDrag(const PointerEvent&) {
    // A strip resting at -1000 and dragged to -1300 with a stride of 1000 gives 0.3, which is past
    // the share and moves to the next card. At -1200 the 0.2 is too little and the strip slides
    // back.
    const float dragged = (StripPosition(_currentIndex) - _levelsHolder->AnchoredPosition().x) / _stride;
    MoveTo(_currentIndex + (std::abs(dragged) >= SnapBackShare ? int(Sign(dragged)) : 0), false, "manual");
}

void LevelSelector::OnLevelUnlocked(int index) {
    QVKAnalyticsHelper::Instance()->MissionCompleted(index - 1);
    // The tab is switched before the unlock starts because a card that isn't active skips its
    // animation.
    _tabsManager->ActivateDefaultTab();
    MoveTo(index, false, "auto");
    _levelsCards[index]->Unlock([this](bool visible) { HideUI(visible); });
}

void LevelSelector::HideUI(bool enabled) {
    for (MenuButtonBase* button : FeatureButtons()) {
        if (button) button->SetVisible(enabled, 0, false);
    }
    // These tweens work the other way round: active means slid off the screen.
    for (const Ref<TweenTranslate>& panel : _sidePanels) panel->SetActive(!enabled);
    if (_itemUpgradeSuggestionController && _itemUpgradeSuggestionController->IsEnabled() &&
        _itemUpgradeSuggestionController->HasSuggestion())
        _itemUpgradeSuggestionController->View().SetVisible(enabled, true);
    _tabsManager->LockTabs(!enabled);
    _tabsManager->TurnWindows(enabled);
    // Comes last so that the screen is restored before the queue goes on. The callback is empty
    // when FollowTrophies started the show itself, and it is taken out before the call so that it
    // runs once.
    if (enabled && _onUnlockFinished) std::exchange(_onUnlockFinished, nullptr)(MenuActionOutcome::Continue);
}

void LevelSelector::AttachItemUpgradeSuggestion(bool arenaSwitch) {
    if (!_itemUpgradeSuggestionController || !_itemUpgradeSuggestionController->IsEnabled() || _levelsCards.empty()) return;
    SceneObject& view = _itemUpgradeSuggestionController->View().Object();
    SceneObject& parent = _levelsCards[_currentIndex]->SuggestionParent();
    // The view changes parent only when the selected card has changed, and is then put back at its
    // new parent's anchor.
    if (view.Parent() != &parent) {
        view.SetParent(&parent, false);
        RectTransform::Of(view).SetAnchoredPosition({0, 0});
    }
    if (arenaSwitch) _itemUpgradeSuggestionController->RefreshSuggestion(false, false);
}

void LevelSelector::DetachItemUpgradeSuggestion() {
    if (!_itemUpgradeSuggestionController) return;
    SceneObject& view = _itemUpgradeSuggestionController->View().Object();
    if (view.Parent() != &_levelsHolder->Object()) view.SetParent(&_levelsHolder->Object(), false);
}

void LevelSelector::RefreshItemUpgradeSuggestion() {
    if (!_itemUpgradeSuggestionController || _levelsCards.empty()) return;
    AttachItemUpgradeSuggestion(false);
    _itemUpgradeSuggestionController->RefreshSuggestion(false, true);
    // The cards are updated even with the suggestion switched off, since their filler and picture
    // pivot have to follow that switch both ways.
    for (const Ref<LevelCard>& card : _levelsCards) {
        card->RefreshFillerForOldLayout();
        card->RefreshLevelPreviewPivot();
    }
}

void LevelSelector::RunPendingUnlock(MenuActionDone onDone) {
    // The queue waits for an answer, so with nothing pending it gets one immediately.
    if (_pendingUnlockIndex < 0) return onDone(MenuActionOutcome::Continue);
    // Stored before the unlock starts, because an inactive card finishes within that call and
    // HideUI then needs the callback.
    _onUnlockFinished = std::move(onDone);
    OnLevelUnlocked(std::exchange(_pendingUnlockIndex, -1));
}

void LevelSelector::DropPendingUnlock() {
    if (_pendingUnlockIndex < 0) return;
    // FollowTrophies left this card locked for the show, so skipping the show means opening it
    // here.
    _levelsCards[_pendingUnlockIndex]->SetLocked(false);
    MoveTo(std::exchange(_pendingUnlockIndex, -1), true);
}

}  // namespace Kestrane
