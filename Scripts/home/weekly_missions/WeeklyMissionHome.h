// The weekly missions on the home screen: the button, and the flow that shows the intro and the pop-up.
#pragma once

#include "Engine/scene/Template.h"
#include "Scripts/foundation/text/FormattedText.h"
#include "Scripts/home/events/LiveEventHome.h"
#include "Scripts/home/weekly_missions/WeeklyMissions.h"

namespace Kestrane {

class WeeklyMissionPopup;

/// The missions' button on the home screen: locked with the battles still to play, else a countdown and a badge.
class WeeklyMissionHomeButton : public LiveEventHomeButton {
public:
    static constexpr const char* FinishedDisplay = "Finished";

    void Describe(Fields& fields) override;
    void Inject(Container& services) override { services(_weeklyMissions); }

    void RefreshState(bool hasClaimableReward);

private:
    void Update() override;

    Ref<SceneObject> notificationAlert;
    FormattedText timerLabel;
    Ref<WeeklyMissions> _weeklyMissions;
};

/// Keeps the week up to date whenever the home screen shows, and shows the intro and the pop-up, by a tap or by itself.
class WeeklyMissionUIController : public LiveEventHomeController {
public:
    static constexpr std::string_view IntroSeenSaveKey = "weeklyMissionIntroSeen";

    WeeklyMissionUIController() : LiveEventHomeController(MenuActionId::WeeklyMission) {}

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void RefreshForHomeScreen() override;
    void OnPopupClosed();

private:
    void OnCreate() override;
    bool HasClaimableReward() const;
    bool CanShowAnyPopup() const;
    HomeScreenOfferButton* HomeButton() const override { return homeScreenButton.Get(); }
    void OnHomeButtonClicked() override;
    bool WantsToAutoShow() const override;
    void RunAutoShow() override { ShowIntroOrPopup(); }
    void ShowIntroOrPopup();
    void OpenPopup();
    void RefreshBadge();

    Prefab<WeeklyMissionPopup> popupTemplate;
    Ref<WeeklyMissionHomeButton> homeScreenButton;

    Ref<WeeklyMissions> _weeklyMissions;
    Ref<WeeklyMissionPopup> _popup;
};

}  // namespace Kestrane
