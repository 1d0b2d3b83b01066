#pragma once

#include <map>

#include "Engine/scene/Component.h"
#include "Scripts/foundation/menu_queue/MenuAction.h"
#include "Scripts/home/tutorials/TutorialSequenceConfig.h"
#include "Scripts/progression/gear/GearData.h"

namespace Kestrane {

class BoosterController;
class EquipmentManager;
class GearChestController;
class GearDatabase;
class GearStatManager;
class GearUI;
class GearUpgradeController;
class MenuActionQueue;
class MenuTutorialRunner;
class Selectable;
class SpecialAmmoController;
class TabsManager;

/// Leads a new player through the home screen's tutorials, one after another, as a single action of the menu queue: open the first
/// chest, upgrade and equip an item, merge three, equip special ammunition, open a booster chest. Each that cannot start hands over
/// to the next, and each that finishes starts the next one that can, so the action ends only when none is left to start.
class MenuUITutorialHandler : public Component {
public:
    static constexpr const char* SelectNewItemStepId = "select_new_item";
    static constexpr const char* SelectFirstItemStepId = "select_first_item";
    static constexpr const char* SelectSecondItemStepId = "select_second_item";
    static constexpr const char* SelectThirdItemStepId = "select_third_item";
    static constexpr const char* ContinueMergeStepId = "continue_merge";
    /// The first and last steps of the lessons held on the gear page.
    static constexpr const char* OpenGearTabStepId = "open_gear_tab";
    static constexpr const char* HomeTabStepId = "home_tab";
    static constexpr const char* EquipAmmoStepId = "equip_ammo";

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    bool CanStartOnboardingTutorial(bool isAppStart) const;
    /// The cheapest upgrade that the player can pay for, among the items not worn; on a tie, the one higher in the gear list.
    GearItem PickNewItem() const;
    /// The first three items of the first group that can merge, in the order the merge rules give.
    std::vector<GearItem> PickMergeGroup() const;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;
    bool CanStartTutorial(TutorialType type) const;
    bool UpgradeCheck(bool isAppStart) const;
    bool MergeCheck(bool isAppStart) const;
    bool IndependentCheck(bool isAppStart) const;
    bool IsGearScreenReady() const;
    void OnHomeTabActivated();
    void FollowClosedAmmoPopups();

    void RunOnboardingTutorials(MenuContext context, MenuActionDone onDone);
    void FinishChain();
    bool StartChain(bool isAppStart);
    bool StartUpgrade();
    bool StartMerge();
    bool StartSpecialAmmo();
    bool StartBooster();
    /// Starts the tutorial with `next` as its finished callback, and tells whether a tutorial runs now.
    bool TryStartThen(TutorialType type, bool (MenuUITutorialHandler::*next)());
    Selectable* ButtonOf(const GearItem& item);

    void ReportStarted(TutorialType type);
    void OnStepCompleted(TutorialType type, int stepIndex, const std::string& stepId);
    void ReportStep(TutorialType type, int stepIndex, const std::string& stepId);
    void OnTutorialFinished(TutorialType type);

    Ref<GearUI> gearUI;
    Ref<GearChestController> _gearChestController;
    Ref<MenuTutorialRunner> _menuTutorialRunner;
    Ref<GearDatabase> _gearDatabase;
    Ref<EquipmentManager> _equipmentManager;
    Ref<GearUpgradeController> _gearUpgradeController;
    Ref<GearStatManager> _gearStatManager;
    Ref<MenuActionQueue> _menuActionQueue;
    Ref<SpecialAmmoController> _specialAmmoController;
    Ref<BoosterController> _boosterController;
    Ref<TabsManager> _tabs;

    bool _isAppStart = false;
    std::vector<GearItem> _mergeTutorialItems;
    std::map<TutorialType, std::string> _pendingStepTrigger;
    std::optional<DelegateMenuAction> _menuAction;
    MenuActionDone _onChainFinished;
    GearItem _scrolledTo;
    std::optional<std::string> _ammoStepOnScreen;  ///< The ammunition lesson's step whose control has been seen.
};

}  // namespace Kestrane
