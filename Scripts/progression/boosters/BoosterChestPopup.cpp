/*
 * Runs the chest window from opening to removal. `Show` hooks up the offers; a payment comes back
 * through `Activate`, which starts the booster, notes what was bought and calls `Close`. `Close`
 * reports those notes, so leaving without buying reports the initial source "close" and no booster
 * name.
 */
#include "Scripts/progression/boosters/BoosterChestPopup.h"

#include "Engine/animation/Animator.h"
#include "Engine/core/Format.h"
#include "Engine/scene/Tween.h"
#include "Engine/ui/Text.h"
#include "Scripts/foundation/analytics/QVKAnalyticsHelper.h"
#include "Scripts/foundation/audio/AudioClipExtended.h"
#include "Scripts/progression/boosters/BoosterController.h"
#include "Scripts/progression/ports/ILoadoutTutorials.h"

namespace Kestrane {
namespace {

// How long the object outlives `Close`, giving the hide and chest animations time to play.
constexpr float CloseSeconds = 0.75f;

}  // namespace

void BoosterChestPopup::Describe(Fields& fields) {
    fields("_animator", _animator)("_chestAnimation", _chestAnimation)("_offers", _offers)("_chestsLeftText", _chestsLeftText);
    fields("_limitedChestViews", _limitedChestViews)("_openSound", _openSound)("_activateSound", _activateSound);
}

void BoosterChestPopup::Inject(Container& services) { services(_boosterController).Optional(_tutorials); }

void BoosterChestPopup::Show() {
    // Read at opening and kept, because the result report in `Close` is about the state the window
    // was opened in.
    _tutorialOpen = _tutorials && _tutorials->IsBoosterChestTutorialRunning();
    _offers->OnPaid.Subscribe(this, [this](const std::string& source, const BoosterInfo& info) { Activate(source, info); });
    // Checked again at each tap. `_closing` turns taps away while the window is still animating
    // out.
    _offers->Show([this] { return !_closing && _boosterController->CanOpenChest(); });

    for (const Ref<SceneObject>& view : _limitedChestViews) view->SetActive(!_boosterController->HasUnlimitedChests());
    _chestsLeftText->SetText(Format("{0}/{1}", _boosterController->ChestsLeft(), _boosterController->ChestsPerCycle()));
    PlaySound(_openSound);
    QVKAnalyticsHelper::Instance()->PopupShown("booster_main", "Booster");
}

void BoosterChestPopup::Activate(const std::string& source, const BoosterInfo& info) {
    // Comes before `Close` so that the report counts this opening: with 3 left beforehand it says
    // 2.
    _boosterController->Activate(info.Definition->type);
    _resultSource = source;
    _resultBooster = info.Definition->displayName;
    PlaySound(_activateSound);
    // Also gets through after a video, since `BoosterOffers` leaves its waiting state before
    // raising `OnPaid`.
    Close();
}

void BoosterChestPopup::Close() {
    // Closing under a video would lose its reward.
    if (_offers->IsAwaitingVideo() || std::exchange(_closing, true)) return;
    QVKAnalyticsHelper::Instance()->BoosterPopupResult(_resultSource, _resultBooster, _boosterController->ChestsLeft(), _tutorialOpen);
    OnClosed();
    if (_tutorials) _tutorials->CompleteBoosterChestStep();
    _animator->SetTrigger("Hide");
    _chestAnimation->Play("close");
    // Unscaled, so the window is removed on time even when game time is slowed or stopped.
    Tween::Delay(this, CloseSeconds, [this] { Object().Destroy(); }).SetUnscaled();
}

}  // namespace Kestrane
