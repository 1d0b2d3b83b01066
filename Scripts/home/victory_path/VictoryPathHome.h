// The Victory Path on the home screen: its button, the screens that show by themselves, and Play held back while a choice is open.
#pragma once

#include "Engine/scene/Template.h"
#include "Scripts/home/events/LiveEventHome.h"
#include "Scripts/home/victory_path/VictoryPathLayout.h"
#include "Scripts/home/victory_path/VictoryPathState.h"
#include "Scripts/shop/popups/HomeScreenOfferButton.h"

namespace Kestrane {

class Animator;
class Button;
class Image;
class Text;
class VictoryPathConfig;
class VictoryPathEventScreen;
class VictoryPathHeartsRow;
class VictoryPathManager;

/// The home screen's button: locked with a match count, the hearts and the time left of a run, the next start, or the end of a run.
class VictoryPathHomeButton : public HomeScreenOfferButton {
public:
    static constexpr const char* LockedFormat = "<size=26><color=#e0fe55>{0}</color>/{1}\nMATCHES";
    static constexpr const char* StartsInFormat = "<size=24>Starts in:</size>\n{0}";
    static constexpr const char* NextInFormat = "<size=24>Next in:</size>\n{0}";
    static constexpr const char* EventOverText = "Event\nOver";

    Event<> RefreshRequested;  ///< The texts are out of date: the run has ended, or is due.

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Refresh();

private:
    void Update() override;
    bool RefreshTexts();

    Ref<VictoryPathHeartsRow> _hearts;
    Ref<Text> _labelText, _badgeLabel;
    Ref<SceneObject> _lockIcon, _badge;
    Ref<Image> _dudeOnIsland;
    Color _lockedTint{0.5f, 0.5f, 0.5f, 1};

    Ref<VictoryPathManager> _manager;
    bool _locked = false;
    double _nextTextRefresh = 0;  ///< Real seconds.
};

/// Tells the player that a run is over: all won, or out of time.
class VictoryPathFinishedPopup : public Component {
public:
    static constexpr const char* CompletedText = "YOU WON!\n<size=49>ALL REWARDS COLLECTED!";
    static constexpr const char* NotCompletedText = "EVENT OVER!\n<size=49>THANKS FOR PLAYING";
    static constexpr const char* CloseTrigger = "close";
    static constexpr const char* OutState = "VictoryRunPopUp_Out";
    static constexpr const char* ChestOpenedAnimation = VictoryPathStep::OpenedAnimation;
    static constexpr const char* ChestClosedAnimation = VictoryPathStep::ClosedAnimation;

    Event<> Closed;

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override { actions("Close", this, &VictoryPathFinishedPopup::Close); }
    void Inject(Container& services) override;

    void Show(VictoryPathFinishedKind kind);
    void Close();

private:
    Routine CloseWhenOut();

    Ref<Text> _resultText;
    Ref<Animator> _chestAnimator, _animator;
    Ref<Image> _chestClosed, _chestOpen;
    Ref<VictoryPathManager> _manager;
    Ref<VictoryPathConfig> _config;
    bool _closing = false;
};

/// Puts the Victory Path on the home screen and runs its screens: by themselves from the menu queue, or from the button.
class VictoryPathUIController : public LiveEventHomeController {
public:
    VictoryPathUIController() : LiveEventHomeController(MenuActionId::VictoryPath) {}

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void RefreshForHomeScreen() override;
    /// For Play: true while the player must first choose how to go on, and then the map opens.
    bool TryBlockMatchStart();

private:
    void OnCreate() override;
    HomeScreenOfferButton* HomeButton() const override { return homeScreenButton.Get(); }
    void OnHomeButtonClicked() override;
    bool WantsToAutoShow() const override;
    void RunAutoShow() override { RunFlow(false); }
    bool CanShowAnyScreen() const;
    void RunFlow(bool openEventScreen);
    void OpenEventScreen(bool introScroll);
    void OnEventScreenClosed();
    void OpenIntroThen(bool thenMap);
    void OpenFinishedPopup();

    Prefab<VictoryPathEventScreen> eventScreenTemplate;
    Prefab<VictoryPathFinishedPopup> finishedTemplate;
    Ref<VictoryPathHomeButton> homeScreenButton;

    Ref<VictoryPathManager> _manager;
    Ref<VictoryPathEventScreen> _eventScreen;
    Ref<VictoryPathFinishedPopup> _finishedPopup;
};

}  // namespace Kestrane
