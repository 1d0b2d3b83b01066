// The Headshot League on the home screen: its button, and the flow that shows its intro, its table and its final result.
#pragma once

#include "Engine/scene/Template.h"
#include "Scripts/foundation/text/FormattedText.h"
#include "Scripts/home/events/LiveEventHome.h"
#include "Scripts/home/headshot_league/HeadshotLeagueManager.h"

namespace Kestrane {

class HeadshotLeagueFinalPopup;
class HeadshotLeaguePopup;
class Text;

/// The league's countdown on its button.
class HeadshotLeagueTimerLabel : public Component {
public:
    static constexpr const char* FinishedDisplay = "Finished";

    void Describe(Fields& fields) override { fields("label", label); }
    void Inject(Container& services) override { services(_leagueManager); }

private:
    void Update() override;

    FormattedText label;
    Ref<HeadshotLeagueManager> _leagueManager;
};

/// The league's button on the home screen: locked with the battles still to play, else the player's headshots.
class HeadshotLeagueHomeButton : public LiveEventHomeButton {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override { services(_leagueManager); }

    void RefreshState();

private:
    Ref<Text> leagueProgressLabel;
    Ref<HeadshotLeagueManager> _leagueManager;
};

/// Keeps the league up to date whenever the home screen shows, and shows its intro, its table after a climb and its final result.
class HeadshotLeagueUIController : public LiveEventHomeController {
public:
    static constexpr std::string_view LeagueIntroSeenPrefKey = "HL_LeagueIntroSeen";

    HeadshotLeagueUIController() : LiveEventHomeController(MenuActionId::HeadshotLeague) {}

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void RefreshForHomeScreen() override;
    void OnLeagueFinishedWhileLeaguePopupOpen(HeadshotLeaguePopup& popup);
    void OnHeadshotLeagueFinalCompleted();

private:
    void HandleLeaguePopupClosed();
    HomeScreenOfferButton* HomeButton() const override { return homeScreenButton.Get(); }
    void OnHomeButtonClicked() override { TryOpenHeadshotLeaguePopup(); }
    bool WantsToAutoShow() const override;
    void RunAutoShow() override;
    void RefreshLeagueHomeUi();
    bool TryStartLeagueFlow();
    void ShowIntroThenLeaguePopup();
    bool TryOpenHeadshotLeaguePopup();
    bool TryPresentHeadshotLeagueFinalPopup();
    void CloseTable();

    Prefab<HeadshotLeaguePopup> leaguePopupTemplate;
    Prefab<HeadshotLeagueFinalPopup> finalPopupTemplate;
    Ref<HeadshotLeagueHomeButton> homeScreenButton;

    Ref<HeadshotLeagueManager> _leagueManager;
    Ref<HeadshotLeaguePopup> _leaguePopup;
    Ref<HeadshotLeagueFinalPopup> _finalLeaguePopup;
};

}  // namespace Kestrane
