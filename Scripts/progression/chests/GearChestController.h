#pragma once

#include "Scripts/foundation/types/Acquisition.h"
#include "Scripts/progression/chests/ChestsData.h"
#include "Scripts/progression/chests/GearChestUnlockUI.h"

namespace Kestrane {

class CurrenciesManager;
class GearDatabase;
class GearStatManager;
class IWeeklyMissionProgress;
class RatingHelper;

/// Runs the chest track on the home page. A chest is granted in full before it is shown, so an interrupted opening loses nothing.
class GearChestController : public Component {
public:
    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override { actions("ClickCollect", this, &GearChestController::ClickCollect); }
    void Inject(Container& services) override;

    bool IsChestAvailable() const;
    ChestRewards GenerateChestContent(const ChestConfig& chest, std::string_view source, const Acquisition& acquisition);

private:
    void OnFirstFrame() override;
    void UpdateUI();
    void ClickCollect();
    void DropExtras(const RandomChestConfig& chest, ChestRewards& rewards, const Acquisition& acquisition);

    Asset<ChestsData> _chestsData;
    Ref<GearChestUnlockUI> _unlockUI;
    Ref<Image> _chestPreview, _progressBar;
    Ref<Text> _titleText, _progressText, _countText;
    Ref<SceneObject> _countBadge;

    Ref<RatingHelper> _rating;
    Ref<GearFactory> _factory;
    Ref<GearDatabase> _database;
    Ref<GearStatManager> _stats;
    Ref<CurrenciesManager> _currencies;
    Ref<SpecialAmmoController> _ammo;
    Ref<IWeeklyMissionProgress> _weeklyMissions;
};

}  // namespace Kestrane
