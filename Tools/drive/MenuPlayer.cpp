#include "Tools/drive/MenuPlayer.h"

#include <algorithm>
#include <array>
#include <optional>

#include "Engine/scene/Scenes.h"
#include "Engine/ui/UIInspector.h"
#include "Scripts/foundation/menu_queue/MenuActionQueue.h"
#include "Scripts/foundation/ports/IHomeTab.h"
#include "Scripts/home/carousel/LevelSelector.h"
#include "Scripts/home/tutorials/TutorialHighlightController.h"
#include "Scripts/match/flow/GameManager.h"
#include "Scripts/match/rating/RatingHelper.h"
#include "Tools/drive/AutoPlayer.h"
#include "Tools/drive/Driver.h"

namespace Kestrane {
namespace {

using namespace std::string_view_literals;

constexpr double Glance = 0.25;  // Seconds between two looks at the screen.
constexpr int Patience = 480;    // Looks before giving up.
constexpr int CalmLooks = 3;     // In a row, so that a pop-up on its way in is not missed.

// Controls, by the end of their path.
constexpr std::array WaysOn{"/Close"sv, "/Continue"sv, "/Collect"sv, "/IntroPlay"sv, "/BackToCheckpoint"sv};
constexpr std::array PlayButton{"/LevelCard/Play"sv};
constexpr std::array HomeTab{"/HomeTab"sv};
constexpr std::array PreviousArena{"/Carousel/Previous"sv};
constexpr std::array NextArena{"/Carousel/Next"sv};

std::optional<Vec2> FindControl(std::span<const std::string_view> pathEnds) {
    const std::vector<UIElement> elements = InspectUI();
    const auto found = std::find_if(elements.rbegin(), elements.rend(), [&](const UIElement& element) {
        return element.isControl && element.tappable &&
               std::ranges::any_of(pathEnds, [&](auto end) { return element.path.ends_with(end); });
    });
    if (found == elements.rend()) return std::nullopt;
    return Driver::FlipY(found->rect.Center());
}

}  // namespace

std::optional<Vec2> FindTutorialHand() {
    const TutorialHighlightController* overlay = FindInScenes<TutorialHighlightController>();
    const SceneObject* target = overlay && overlay->IsShowing() ? overlay->TargetObject() : nullptr;
    if (!target) return std::nullopt;
    const std::vector<UIElement> elements = InspectUI();
    const auto found =
        std::ranges::find_if(elements, [&](const UIElement& element) { return element.tappable && element.object == target; });
    if (found == elements.end()) return std::nullopt;
    return Driver::FlipY(found->rect.Center());
}

MenuPlayer::MenuPlayer(Driver& driver) : _driver(driver) {
    _driver.WaitUntil([] { return FindInScenes<GameManager>() != nullptr; }, "the game's scene");
    _game = FindInScenes<GameManager>();
}

void MenuPlayer::GoHome() {
    for (int look = 0, calm = 0; calm < CalmLooks; ++look) {
        if (look == Patience) throw DriverError("found no way to the home screen");
        calm = CanPressPlay() ? calm + 1 : 0;
        if (calm == 0 && !TapTutorialTarget() && !TapAny(WaysOn)) HeadForPlayButton();
        _driver.Wait(Glance);
    }
}

int MenuPlayer::StartBattle() {
    const LevelSelector& carousel = *FindInScenes<LevelSelector>();
    const int arena = RatingHelper::Instance()->CurrentLeague();
    while (carousel.CurrentLevelIndex() < arena && TapAny(NextArena)) _driver.Wait(2 * Glance);
    if (!TapAny(PlayButton)) throw DriverError("Play cannot be pressed");

    for (int look = 0; !IsInMatch(); ++look) {
        if (look == Patience) throw DriverError("the match does not start");
        TapAny(WaysOn);
        _driver.Wait(Glance);
    }
    return carousel.CurrentLevelIndex();
}

bool MenuPlayer::IsInMatch() const { return _game->IsPlayerTurn() || _game->IsEnemyTurn(); }

bool MenuPlayer::CanPressPlay() const { return _game->Object().Services().Get<MenuActionQueue>().IsIdle() && FindControl(PlayButton); }

bool MenuPlayer::TapTutorialTarget() {
    const std::optional<Vec2> target = FindTutorialHand();
    if (target) _driver.Tap(*target);
    return target.has_value();
}

bool MenuPlayer::TapAny(std::span<const std::string_view> pathEnds) {
    const std::optional<Vec2> control = FindControl(pathEnds);
    if (control) _driver.Tap(*control);
    return control.has_value();
}

void MenuPlayer::HeadForPlayButton() {
    const LevelSelector* carousel = FindInScenes<LevelSelector>();
    if (IsInMatch()) {
        AutoPlayer(_driver, 1).PlayMatch();
    } else if (!_game->Object().Services().Get<IHomeTab>().IsHomeTabActive()) {
        TapAny(HomeTab);
    } else if (carousel && carousel->IsActiveCardLocked()) {
        TapAny(PreviousArena);
    }
}

}  // namespace Kestrane
