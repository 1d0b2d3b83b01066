#include "Scripts/home/tutorials/MenuUITutorialHandler.h"

#include "Engine/ui/Button.h"
#include "Scripts/foundation/analytics/QVKAnalyticsHelper.h"
#include "Scripts/foundation/menu_queue/MenuActionQueue.h"
#include "Scripts/foundation/windows/TabsManager.h"
#include "Scripts/home/tutorials/MenuTutorialRunner.h"
#include "Scripts/home/tutorials/TutorialTargetRegistry.h"
#include "Scripts/progression/ammo/SpecialAmmoController.h"
#include "Scripts/progression/boosters/BoosterController.h"
#include "Scripts/progression/chests/GearChestController.h"
#include "Scripts/progression/gear/EquipmentManager.h"
#include "Scripts/progression/gear/GearDatabase.h"
#include "Scripts/progression/gear/GearSorter.h"
#include "Scripts/progression/gear/GearStatManager.h"
#include "Scripts/progression/gear/screens/GearUI.h"

namespace Kestrane {
namespace {

constexpr const char* StartStepName = "start";
constexpr const char* AppReopenTrigger = "appReopen";

/// What analytics calls each tutorial's feature, and what set it off.
struct FeatureNames {
    const char* featureType;
    const char* trigger;
};

FeatureNames NamesOf(TutorialType type) {
    switch (type) {
        case TutorialType::OpenChest:
        case TutorialType::UpgradeEquip: return {"upgradeEquip", "battle3Completed"};
        case TutorialType::Merge: return {"merge", "mergeSetCompleted"};
        case TutorialType::SpecialAmmoEquip: return {"specialAmmoEquip", "ammoUnlocked"};
        case TutorialType::BoosterChest: return {"boosterChest", "boosterUnlocked"};
    }
    return {"", ""};
}

}  // namespace

void MenuUITutorialHandler::Describe(Fields& fields) { fields("gearUI", gearUI); }

void MenuUITutorialHandler::Inject(Container& services) {
    services(_gearChestController)(_menuTutorialRunner)(_gearDatabase)(_equipmentManager)(_gearUpgradeController)(_gearStatManager);
    services(_menuActionQueue)(_specialAmmoController)(_boosterController).Optional(_tabs);
}

void MenuUITutorialHandler::OnCreate() {
    _menuAction.emplace(
        MenuActionId::Tutorial, [this](MenuContext context) { return CanStartOnboardingTutorial(context == MenuContext::AppStart); },
        [this](MenuContext context, MenuActionDone onDone) { RunOnboardingTutorials(context, std::move(onDone)); },
        [this] { return IsGearScreenReady(); });
    _menuActionQueue->Register(&*_menuAction);
    _gearChestController->OnChestFullyOpened.Subscribe(this, [this] { _menuActionQueue->StartRun(MenuContext::MidSession); });
    _menuTutorialRunner->OnTutorialStarted.Subscribe(this, &MenuUITutorialHandler::ReportStarted);
    _menuTutorialRunner->OnStepCompleted.Subscribe(this, &MenuUITutorialHandler::OnStepCompleted);
    _menuTutorialRunner->OnTutorialFinished.Subscribe(this, &MenuUITutorialHandler::OnTutorialFinished);
    if (_tabs) _tabs->OnHomeTabActivated.Subscribe(this, &MenuUITutorialHandler::OnHomeTabActivated);
}

void MenuUITutorialHandler::OnDestroy() {
    if (_menuActionQueue && _menuAction) _menuActionQueue->Unregister(&*_menuAction);
}

// The list lays itself out again after each pick, and a quick second tap may pick the next item before the hand is on it. A pick made
// that way counts as its step; otherwise the step would wait for an item that has left the list. Looked at a frame later, so that a
// pick by the hand has already moved the tutorial on.
void MenuUITutorialHandler::Update() {
    FollowClosedAmmoPopups();
    if (!gearUI || _menuTutorialRunner->RunningType() != TutorialType::Merge) return;
    const size_t picked = gearUI->MergePicks().size();
    const char* steps[] = {SelectFirstItemStepId, SelectSecondItemStepId, SelectThirdItemStepId};
    for (size_t i = 0; i < std::size(steps) && i < picked; ++i) _menuTutorialRunner->CompleteStep(TutorialType::Merge, steps[i]);
}

// While a step's control is out of reach the screen is free to touch (MenuTutorialRunner::Update), so a player can leave the gear page
// halfway through its lesson, by the back key or by a tab while the list has scrolled the item away. Back on the home page the lesson
// would otherwise hang its caption there, waiting for a control that is not on screen, and hold the menu queue behind it. Coming home is
// its last step; a lesson that is not yet done starts again from the Gear tab, and one that is done has nothing left to show.
void MenuUITutorialHandler::OnHomeTabActivated() {
    const std::optional<TutorialType> type = _menuTutorialRunner->RunningType();
    const TutorialStepConfig* step = _menuTutorialRunner->CurrentStep();
    const TutorialSequenceConfig* config = type ? _menuTutorialRunner->GetConfig(*type) : nullptr;
    if (!step || !config || config->Steps().empty() || config->Steps().front().StepId != OpenGearTabStepId) return;
    if (step->StepId == OpenGearTabStepId) return;
    if (step->StepId == HomeTabStepId) return _menuTutorialRunner->CompleteStep(*type, HomeTabStepId);
    if (_menuTutorialRunner->IsCompleted(*type)) return _menuTutorialRunner->FinishTutorial(*type);
    _menuTutorialRunner->Rewind(*type);
}

// The ammunition is taught inside its pop-ups. While a step's control is out of reach the screen is free to touch, so the player may close
// the pop-up that holds it; the step would then wait for a control that is gone, with nothing on screen to say so, and hold the menu
// queue behind it. Seen a frame later, when a tap by the hand has already moved the lesson on: the lesson goes back to the latest step
// whose control is still on screen, or ends when the ammunition is on.
void MenuUITutorialHandler::FollowClosedAmmoPopups() {
    constexpr TutorialType type = TutorialType::SpecialAmmoEquip;
    const TutorialStepConfig* step = _menuTutorialRunner->RunningType() == type ? _menuTutorialRunner->CurrentStep() : nullptr;
    if (!step) return _ammoStepOnScreen.reset();
    if (TutorialTargetRegistry::TryGet(step->StepId)) {
        _ammoStepOnScreen = step->StepId;
        return;
    }
    if (_ammoStepOnScreen != step->StepId) return;  // Its pop-up has not opened yet.
    _ammoStepOnScreen.reset();
    if (step->StepId == EquipAmmoStepId && _specialAmmoController->GetEquippedAmmo() != SpecialAmmoType::Default) {
        return _menuTutorialRunner->CompleteStep(type, step->StepId);
    }
    if (_menuTutorialRunner->IsCompleted(type)) return _menuTutorialRunner->FinishTutorial(type);
    const std::vector<TutorialStepConfig>& steps = _menuTutorialRunner->GetConfig(type)->Steps();
    int back = int(step - steps.data()) - 1;
    while (back > 0 && !TutorialTargetRegistry::TryGet(steps[size_t(back)].StepId)) --back;
    _menuTutorialRunner->Rewind(type, back);
}

// The gear page lays out its list whenever it shows, so the targets of its steps can always be found once the player is there.
bool MenuUITutorialHandler::IsGearScreenReady() const { return bool(gearUI); }

bool MenuUITutorialHandler::CanStartTutorial(TutorialType type) const {
    const TutorialSequenceConfig* config = _menuTutorialRunner->GetConfig(type);
    return config && config->isEnabled && !_menuTutorialRunner->IsCompleted(type);
}

bool MenuUITutorialHandler::CanStartOnboardingTutorial(bool isAppStart) const {
    if (_menuTutorialRunner->IsTutorialRunning()) return false;
    if (_gearChestController->IsChestAvailable() && CanStartTutorial(TutorialType::OpenChest)) return true;
    return UpgradeCheck(isAppStart);
}

bool MenuUITutorialHandler::UpgradeCheck(bool isAppStart) const {
    const bool chestDone = _menuTutorialRunner->IsCompleted(TutorialType::OpenChest);
    if (chestDone && _menuTutorialRunner->IsCompleted(TutorialType::UpgradeEquip)) return MergeCheck(isAppStart);
    if (chestDone && IsGearScreenReady() && CanStartTutorial(TutorialType::UpgradeEquip) && PickNewItem()) return true;
    return IndependentCheck(isAppStart);
}

bool MenuUITutorialHandler::MergeCheck(bool isAppStart) const {
    if (IsGearScreenReady() && CanStartTutorial(TutorialType::Merge) && !PickMergeGroup().empty()) return true;
    return IndependentCheck(isAppStart);
}

// A pending intro counts as seen, so that the action is collected in the very run in which the feature's intro comes first.
bool MenuUITutorialHandler::IndependentCheck(bool isAppStart) const {
    const SpecialAmmoController& ammo = *_specialAmmoController;
    if (isAppStart && CanStartTutorial(TutorialType::SpecialAmmoEquip) && ammo.ShouldShowForcedTutorial(ammo.HasIntroToShow()) &&
        !ammo.HasUnlockPopupsToShow()) {
        return true;
    }
    return CanStartTutorial(TutorialType::BoosterChest) &&
           _boosterController->ShouldShowForcedTutorial(_boosterController->HasIntroToShow());
}

void MenuUITutorialHandler::RunOnboardingTutorials(MenuContext context, MenuActionDone onDone) {
    _onChainFinished = std::move(onDone);
    if (!StartChain(context == MenuContext::AppStart)) FinishChain();
}

void MenuUITutorialHandler::FinishChain() {
    if (MenuActionDone done = std::exchange(_onChainFinished, nullptr)) done(MenuActionOutcome::Continue);
}

void MenuUITutorialHandler::OnTutorialFinished(TutorialType) {
    if (!_menuTutorialRunner->IsTutorialRunning()) FinishChain();
}

// Each starter passes the next as the finished callback: a start that fails calls it at once, a start that succeeds calls it when the
// tutorial ends. Each returns whether a tutorial runs now.
bool MenuUITutorialHandler::StartChain(bool isAppStart) {
    _isAppStart = isAppStart;
    if (!_gearChestController->IsChestAvailable()) return StartUpgrade();
    return TryStartThen(TutorialType::OpenChest, &MenuUITutorialHandler::StartUpgrade);
}

bool MenuUITutorialHandler::StartUpgrade() {
    if (!_menuTutorialRunner->IsCompleted(TutorialType::OpenChest)) return StartSpecialAmmo();
    if (_menuTutorialRunner->IsCompleted(TutorialType::UpgradeEquip)) return StartMerge();
    if (!IsGearScreenReady() || !PickNewItem()) return StartSpecialAmmo();
    _menuTutorialRunner->SetTargetResolver(TutorialType::UpgradeEquip, SelectNewItemStepId, [this] { return ButtonOf(PickNewItem()); });
    return TryStartThen(TutorialType::UpgradeEquip, &MenuUITutorialHandler::StartMerge);
}

bool MenuUITutorialHandler::StartMerge() {
    const bool gearDone =
        _menuTutorialRunner->IsCompleted(TutorialType::OpenChest) && _menuTutorialRunner->IsCompleted(TutorialType::UpgradeEquip);
    if (!gearDone || !IsGearScreenReady()) return StartSpecialAmmo();
    _mergeTutorialItems = PickMergeGroup();
    if (_mergeTutorialItems.empty()) return StartSpecialAmmo();
    const char* steps[] = {SelectFirstItemStepId, SelectSecondItemStepId, SelectThirdItemStepId};
    for (size_t i = 0; i < 3; ++i) {
        _menuTutorialRunner->SetTargetResolver(TutorialType::Merge, steps[i], [this, i] {
            return i < _mergeTutorialItems.size() ? ButtonOf(_mergeTutorialItems[i]) : nullptr;
        });
    }
    return TryStartThen(TutorialType::Merge, &MenuUITutorialHandler::StartSpecialAmmo);
}

bool MenuUITutorialHandler::StartSpecialAmmo() {
    if (!_isAppStart || !_specialAmmoController->ShouldShowForcedTutorial(false) || _specialAmmoController->HasUnlockPopupsToShow()) {
        return StartBooster();
    }
    return TryStartThen(TutorialType::SpecialAmmoEquip, &MenuUITutorialHandler::StartBooster);
}

bool MenuUITutorialHandler::StartBooster() {
    if (!_boosterController->ShouldShowForcedTutorial(false)) return false;
    // The pop-up reports its own closing; there is nothing to point at.
    _menuTutorialRunner->SetTargetResolver(TutorialType::BoosterChest, std::string(MenuTutorialRunner::CloseBoosterChestStepId),
                                           [] { return static_cast<Selectable*>(nullptr); });
    return _menuTutorialRunner->TryStart(TutorialType::BoosterChest);
}

bool MenuUITutorialHandler::TryStartThen(TutorialType type, bool (MenuUITutorialHandler::*next)()) {
    // Set only when the tutorial could not start, and so its callback ran at once.
    const auto fellThrough = std::make_shared<bool>(false);
    const bool started = _menuTutorialRunner->TryStart(type, [this, next, fellThrough, alive = Ref<MenuUITutorialHandler>(this)] {
        if (alive) *fellThrough = (this->*next)();
    });
    return started || *fellThrough;
}

Selectable* MenuUITutorialHandler::ButtonOf(const GearItem& item) {
    if (!item || !gearUI || gearUI->PlaceOf(item) < 0) return nullptr;
    // Asked every frame; the list is brought to the item once, and then left to the player.
    if (_scrolledTo != item) gearUI->ScrollTo(item);
    _scrolledTo = item;
    GearDisplay* display = gearUI->FindButton(item);
    return display ? display->Object().GetComponent<Button>() : nullptr;
}

GearItem MenuUITutorialHandler::PickNewItem() const {
    GearItem best;
    int bestPrice = 0, bestPosition = 0;
    const auto position = [this](const GearItem& item) {
        const int place = gearUI ? gearUI->PlaceOf(item) : -1;
        return place >= 0 ? place : std::numeric_limits<int>::max();
    };
    for (const auto& [id, item] : _gearDatabase->GearDictionary()) {
        if (!item || !item->Config || _equipmentManager->TryGetEquipment(item->Slot()) == item) continue;
        if (!_gearUpgradeController->ValidateLevelCap(*item) || !_gearUpgradeController->ValidatePrice(*item)) continue;
        const int price = _gearStatManager->GetLevelUpPrice(*item), at = position(item);
        if (!best || price < bestPrice || (price == bestPrice && at < bestPosition)) {
            best = item;
            bestPrice = price;
            bestPosition = at;
        }
    }
    return best;
}

std::vector<GearItem> MenuUITutorialHandler::PickMergeGroup() const {
    std::vector<GearItem> items;
    for (const auto& [id, item] : _gearDatabase->GearDictionary()) {
        if (item && item->Config) items.push_back(item);
    }
    const GearSorter::MergeAnalysis analysis = GearSorter::AnalyseMergeableItems(items);
    for (const GearItem& first : analysis.valid) {
        std::vector<GearItem> group;
        for (const GearItem& item : analysis.valid) {
            if (item->SkinElementId == first->SkinElementId && item->Rarity == first->Rarity) group.push_back(item);
        }
        if (group.size() > 2) return {group.begin(), group.begin() + 3};
    }
    return {};
}

void MenuUITutorialHandler::ReportStarted(TutorialType type) {
    const bool reopened = _menuTutorialRunner->MarkAttempted(type);
    if (reopened) {
        _pendingStepTrigger[type] = AppReopenTrigger;
    } else {
        _pendingStepTrigger.erase(type);
    }
    // The chest and the upgrade are one feature, which starts with the chest.
    if (type == TutorialType::UpgradeEquip && _menuTutorialRunner->IsAttempted(TutorialType::OpenChest)) return;
    const FeatureNames names = NamesOf(type);
    QVKAnalyticsHelper::Instance()->FeatureTutorial(names.featureType, 0, StartStepName, reopened ? AppReopenTrigger : names.trigger);
}

void MenuUITutorialHandler::OnStepCompleted(TutorialType type, int stepIndex, const std::string& stepId) {
    // After its merge the tutorial goes on from the equipped items, as the gear page opens.
    if (type == TutorialType::Merge && stepId == ContinueMergeStepId && gearUI) gearUI->ShowEquipment();
    ReportStep(type, stepIndex, stepId);
}

void MenuUITutorialHandler::ReportStep(TutorialType type, int stepIndex, const std::string& stepId) {
    int stepNumber = stepIndex + 1;
    if (type == TutorialType::UpgradeEquip && _menuTutorialRunner->IsAttempted(TutorialType::OpenChest)) {
        const TutorialSequenceConfig* chest = _menuTutorialRunner->GetConfig(TutorialType::OpenChest);
        stepNumber += chest ? int(chest->Steps().size()) : 0;
    }
    std::optional<std::string> trigger;
    if (const auto pending = _pendingStepTrigger.find(type); pending != _pendingStepTrigger.end()) {
        trigger = pending->second;
        _pendingStepTrigger.erase(pending);
    }
    QVKAnalyticsHelper::Instance()->FeatureTutorial(NamesOf(type).featureType, stepNumber, stepId, trigger);
}

}  // namespace Kestrane
