/*
 * Shows the Victory Path map and plays the figure's progress on it: a jump for each step won since
 * the last visit, chests on the way, and a fall and swim back when the player returns to the
 * checkpoint. The manager owns the run's state; this screen reads it, asks it for changes and
 * redraws through Refresh(). Long animations are routines guarded by _walking and _falling, which
 * hold back the choice, the close button and outside redraws until the routine ends with its own
 * Refresh(). They share one camera target, which a single follow routine chases.
 */
#include "Scripts/home/victory_path/VictoryPathEventScreen.h"

#include <stdexcept>

#include "Engine/animation/Animator.h"
#include "Engine/core/Format.h"
#include "Engine/core/Strings.h"
#include "Engine/core/Time.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/CanvasGroup.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/ScrollView.h"
#include "Engine/ui/Text.h"
#include "Engine/ui/UITween.h"
#include "Scripts/foundation/ads/AdHelper.h"
#include "Scripts/foundation/helpers/CountdownTextFormat.h"
#include "Scripts/foundation/windows/BasicUI.h"
#include "Scripts/home/victory_path/VictoryPathConfig.h"
#include "Scripts/home/victory_path/VictoryPathLayout.h"
#include "Scripts/home/victory_path/VictoryPathManager.h"
#include "Scripts/home/victory_path/VictoryPathWidgets.h"
#include "Scripts/progression/currencies/CurrenciesManager.h"
#include "Scripts/progression/ports/ITopUp.h"

namespace Kestrane {
namespace {

// The animated property that RootOffset() samples to learn how far a clip itself moves the figure.
constexpr const char* RootProperty = "Root:position";

}  // namespace

void VictoryPathEventScreen::Describe(Fields& fields) {
    fields("timer", _timer)("hearts", _hearts)("heartsText", _heartsText)("closeButton", _closeButton)("scroll", _scroll);
    fields("extraHeartRVButton", _extraHeartRVButton)("extraHeartRVAnimator", _extraHeartRVAnimator)("extraHeartRVGroup",
                                                                                                     _extraHeartRVGroup);
    fields("character", _character)("characterAnimator", _characterAnimator)("cameraFollowSeconds", _cameraFollowSeconds);
    fields("gameOverOverlay", _gameOverOverlay)("resetToCheckpoint", _resetToCheckpoint)("continueRV", _continueRV);
    fields("continueRVHeartText", _continueRVHeartText)("continueGems", _continueGems)("continueGemsPriceText", _continueGemsPriceText);
    fields("continueGemsHeartText", _continueGemsHeartText)("jumpSound", _jumpSound)("landSound", _landSound)("splashSound", _splashSound);
}

void VictoryPathEventScreen::DescribeActions(Actions& actions) {
    actions("Close", this, &VictoryPathEventScreen::Close)("OnInfo", this, &VictoryPathEventScreen::OnInfo);
    actions("OnExtraHeart", this, &VictoryPathEventScreen::OnExtraHeart)("OnReviveWithRv", this, &VictoryPathEventScreen::OnReviveWithRv);
    actions("OnReviveWithGems", this, &VictoryPathEventScreen::OnReviveWithGems);
    actions("OnBackToCheckpoint", this, &VictoryPathEventScreen::OnBackToCheckpoint);
    actions("OnScrollDragStarted", this, &VictoryPathEventScreen::OnScrollDragStarted);
}

void VictoryPathEventScreen::Inject(Container& services) { services(_manager)(_rewards)(_config)(_topUp)(_currencies); }

// Opening

void VictoryPathEventScreen::OnFirstFrame() {
    // Comes first, so a figure without the needed clips or events fails before the map is built.
    ReadJumpEvents();
    SceneObject& content = _scroll->Content().Object();
    _layout = &_config->GetLayout(_manager->Track().Name()).Instantiate(&content);
    _layout->Object().SetSiblingIndex(content.ChildCount() - 2);  // Under the figure, which is the content's last child.
    _layout->ShowChests([this](int checkpoint) { return _manager->IsCheckpointChestOpened(checkpoint); });
    _scroll->Rectangle().RebuildLayout();
    // Landing points and swim paths are in the layout's space, and the figure must be a sibling of
    // the islands for DrawInFrontOf() to order them.
    _character->Object().SetParent(&_layout->Object(), false);

    const int last = _layout->StepCount() - 1;
    // The step count can reach one past the last island when the track is completed, so it is held
    // to the last index.
    const int from = std::min(_manager->StepToPlayFrom(), last);
    RefreshProgress(from, false);
    if (from < std::min(_manager->Step(), last) || _manager->HasOwedChests()) {
        // Set before the Refresh() below, which would otherwise open the out-of-hearts choice and
        // show the close button during the walk.
        _walking = true;
        StartRoutine(PlayCatchUp(from));
    }
    Refresh();
    StartRoutine(TickEverySecond());
    // A change made elsewhere while the map is open, such as a heart from the console, shows at once.
    _manager->StateChanged.Subscribe(this, [this] {
        // Changes during a walk or a fall are not lost: both routines end in Refresh().
        if (!_walking && !_falling) Refresh();
    });
}

void VictoryPathEventScreen::OnDestroy() { _scrollTween.Kill(); }

void VictoryPathEventScreen::ReadJumpEvents() {
    for (const char* clip : {"idle", "jump", "fall", "swim"}) {
        // Checked by hand so that a missing clip is reported by name here and not met halfway
        // through a walk.
        if (!_characterAnimator->HasState(clip)) throw std::runtime_error(Format("The figure has no '{0}' animation", clip));
    }
    const auto read = [this](const char* event) {
        const auto time = _characterAnimator->EventTime("jump", event);
        if (!time) throw std::runtime_error(Format("Animation 'jump' has no '{0}' event", event));
        return *time;
    };
    _jumpLeaveTime = read("jump");
    _jumpApexTime = read("apex");
    _jumpLandTime = read("land");
}

// What the screen shows

bool VictoryPathEventScreen::IsChoiceOpen() const { return _manager->IsOutOfHeartsPending() && !_walking; }

void VictoryPathEventScreen::Refresh() {
    RefreshLabels();
    RefreshChoice();
    RefreshExtraHeart();
}

void VictoryPathEventScreen::RefreshLabels() {
    _hearts->Set(_manager->Hearts(), _manager->MaxHearts(), false);
    const int wins = _manager->WinsToNextCheckpoint();
    // One win left reads "1 win", two read "2 wins"; 0 means no checkpoint lies ahead.
    _heartsText->SetText(wins > 0 ? Format("Next checkpoint in {0} {1}", wins, wins == 1 ? "win" : "wins") : "All checkpoints reached");
    _timer->SetText(Format(TimerFormat, ToUpper(CountdownTextFormat::FromTimeSpan(_manager->TimeLeft()))));
}

void VictoryPathEventScreen::RefreshChoice() {
    const bool open = IsChoiceOpen();
    _choiceWasOpen = open;
    // On the checkpoint itself, going back moves nowhere, so the figure stands still instead of
    // flailing.
    const bool onCheckpoint = _layout && _manager->Step() == _manager->LastCheckpointStep();
    SetFlailing(open && !_falling && !onCheckpoint);
    // The overlay is told only when the state changes, since this runs on each refresh and would
    // restart its animation.
    if (std::exchange(_overlayShown, open) != open) open ? _gameOverOverlay->Show() : _gameOverOverlay->Hide();
    // Tests the pending choice itself, not whether it is open: during the walk the choice is still
    // closed, yet the player must not leave.
    _closeButton->SetActive(!_manager->IsOutOfHeartsPending() && !_falling && !_walking);
    if (!open) return;
    _continueRVHeartText->SetText(Format("+{0}", _manager->RvReviveHearts()));
    _continueGemsHeartText->SetText(Format("+{0}", _manager->MaxHearts()));
    _continueGemsPriceText->SetText(Format(GemContinueFormat, _manager->GemRevivePrice()));
    _resetToCheckpoint->SetInteractable(!_falling);
    // A revive that is switched off disappears; one that is enabled but can't be used now stays
    // visible and greyed out.
    _continueRV->Object().SetActive(_manager->IsRvReviveEnabled());
    _continueRV->SetInteractable(_manager->IsRvReviveAvailable());
    _continueGems->Object().SetActive(_manager->IsGemReviveEnabled());
    _continueGems->SetInteractable(_manager->CanReviveWithGems());
}

void VictoryPathEventScreen::RefreshExtraHeart() {
    // Whether an ad is ready can change without any change in the run, which is why
    // TickEverySecond() calls this too.
    const bool show = _manager->CanUseExtraHeart() && AdHelper::IsRewardReady(ExtraHeartPlacement);
    _extraHeartRVGroup->SetInteractable(show);
    _extraHeartRVGroup->SetTakesTouches(show);
    const Shown decision = show ? Shown::Shown : Shown::Hidden;
    if (decision == _extraHeartShown) return;
    const bool first = _extraHeartShown == Shown::Unset;
    _extraHeartShown = decision;
    if (first && show) return;  // The template starts shown.
    // The first time, "Hide" starts at its end and is evaluated at once, so the button is gone
    // without a visible animation. Later changes play from the start.
    _extraHeartRVAnimator->Play(show ? "Show" : "Hide", first ? 1.f : 0.f);
    if (first) _extraHeartRVAnimator->Evaluate();
}

Routine VictoryPathEventScreen::TickEverySecond() {
    for (;;) {
        // Real seconds, so the countdown goes on while game time is scaled or paused.
        co_await RealSeconds(1);
        RefreshLabels();
        // A run that ran out while the choice was open takes the choice with it; everything is shown anew then.
        if (_choiceWasOpen && !IsChoiceOpen()) {
            Refresh();
        } else if (_choiceWasOpen) {
            // Asked again each second, so the button follows a change that StateChanged did not
            // announce.
            _continueRV->SetInteractable(_manager->IsRvReviveAvailable());
        }
        RefreshExtraHeart();
    }
}

void VictoryPathEventScreen::RefreshProgress(int step, bool animate) {
    _layout->ShowProgress(step, false);
    PlaceCharacter(_layout->GetLandingPoint(step));
    FaceAlongTrack(step);
    // Only the first call plays the intro: it jumps to the top of the map, holds, then glides down
    // to the figure. The return below keeps MoveCamera() from cutting it short.
    if (std::exchange(_introScroll, false)) {
        _scroll->SetVerticalNormalizedPosition(1);
        _scrollTween.Kill();
        _scrollTween = UITween::ScrollVertically(*_scroll, CameraTarget(_layout->GetLandingPoint(step)), IntroScrollSeconds)
                           .SetDelay(IntroScrollHoldSeconds)
                           .SetEase(Ease::InOutSine)
                           .SetUnscaled();
        return;
    }
    MoveCamera(_layout->GetLandingPoint(step), animate);
}

void VictoryPathEventScreen::FaceAlongTrack(int step) {
    const int last = _layout->StepCount() - 1;
    // The last island has no next one, so the direction of the step before it is used. With 10
    // islands, step 4 looks from 4 to 5 and step 9 from 8 to 9.
    const int from = step < last ? step : std::max(last - 1, 0), to = step < last ? step + 1 : last;
    const float dx = _layout->GetLandingPoint(to).x - _layout->GetLandingPoint(from).x;
    // Islands almost straight above each other give no clear side, so the figure keeps the one it
    // faces.
    if (std::abs(dx) > 0.5f) Face(dx > 0);
}

void VictoryPathEventScreen::Face(bool right) {
    const Vec3 scale = _character->Object().LocalScale();
    // Taking the absolute value first makes repeated calls harmless: facing right twice does not
    // flip the figure back.
    _character->Object().SetLocalScale(Vec3(right ? std::abs(scale.x) : -std::abs(scale.x), scale.y, scale.z));
}

bool VictoryPathEventScreen::FacesRight() const { return _character->Object().LocalScale().x >= 0; }

void VictoryPathEventScreen::SetFlailing(bool flailing) {
    // Refreshes repeat the same value, and starting the clip again each time would make it
    // stutter.
    if (flailing == _flailing) return;
    _flailing = flailing;
    // A jump leaves the speed at 0 while PlayFrozen() poses it, and the flail clips must run by
    // themselves.
    _characterAnimator->SetSpeed(1);
    if (flailing) {
        // The flail is played facing right; the side faced before is put back when it ends.
        _facingBeforeFlail = FacesRight();
        Face(true);
        _characterAnimator->Play("flail_start");  // Its graph goes on to "flail_loop".
    } else {
        Face(_facingBeforeFlail);
        _characterAnimator->Play("flail_end");  // And this one back to "idle".
    }
}

// The camera

Vec2 VictoryPathEventScreen::PointInContent(Vec2 layoutPoint) const {
    RectTransform& layout = RectTransform::Of(_layout->Object());
    RectTransform& content = _scroll->Content();
    // Subtracting the rectangle's minimum measures the point from the content's lower left corner,
    // whatever its pivot is.
    return content.ScreenToLocal(layout.LocalToScreen(layoutPoint)) - content.LocalRect().Min();
}

float VictoryPathEventScreen::CameraTarget(Vec2 layoutPoint) const {
    const float contentHeight = _scroll->Content().Height(), viewportHeight = _scroll->Viewport().Height();
    // Content that fits has nothing to scroll, and the division below would be by zero or a
    // negative number.
    if (contentHeight <= viewportHeight) return _scroll->VerticalNormalizedPosition();
    // Puts the point in the middle of the viewport where possible. With content 3000 high and a
    // viewport of 1000, a point at 1500 gives (1500 - 500) / 2000 = 0.5, and one at 300 is clamped
    // to 0, the bottom.
    return Clamp01((PointInContent(layoutPoint).y - viewportHeight / 2) / (contentHeight - viewportHeight));
}

void VictoryPathEventScreen::MoveCamera(Vec2 layoutPoint, bool animate) {
    // A running FollowCamera() reads this each frame, so a moving figure only updates the target
    // and needs no new routine.
    _cameraTarget = CameraTarget(layoutPoint);
    if (!animate) {
        _cameraFollow.Stop();
        _scroll->SetVerticalNormalizedPosition(_cameraTarget);
    } else if (!_cameraFollow.IsRunning()) {
        _cameraFollow = StartRoutine(FollowCamera());
    }
}

Routine VictoryPathEventScreen::FollowCamera() {
    for (;;) {
        const float position = _scroll->VerticalNormalizedPosition();
        // The easing below never quite arrives, so the last short distance is closed in one go and
        // the routine ends.
        if (std::abs(_cameraTarget - position) <= CameraSettleDistance) {
            _scroll->SetVerticalNormalizedPosition(_cameraTarget);
            co_return;
        }
        // The exponent makes the movement independent of the frame rate: after
        // _cameraFollowSeconds about 63% of the distance is covered, in however many frames. The
        // floor avoids division by zero.
        const float share = Clamp01(1 - std::exp(-Time::UnscaledDelta() / std::max(_cameraFollowSeconds, 1e-3f)));
        _scroll->SetVerticalNormalizedPosition(position + (_cameraTarget - position) * share);
        co_await NextFrame{};
    }
}

void VictoryPathEventScreen::OnScrollDragStarted() {
    // The player's drag wins over both automatic movements; the next animated MoveCamera() starts
    // following again.
    _scrollTween.Kill();
    _cameraFollow.Stop();
}

// The catch-up walk

Routine VictoryPathEventScreen::PlayCatchUp(int from) {
    co_await RealSeconds(WalkStartDelaySeconds);
    const int to = std::min(_manager->Step(), _layout->StepCount() - 1);
    const VictoryPathTrack& track = _manager->Track();
    for (int step = from + 1; step <= to; ++step) {
        co_await Jump(step);
        // Recorded after each landing, not once at the end, so a walk that is cut short has still
        // noted the steps it showed.
        _manager->MarkStepShown(step);
        _layout->ShowProgress(step, true);
        const int checkpoint = track.GetCheckpointIndexAtStep(step);
        if (checkpoint > 0 && std::ranges::count(_manager->OwedChests(), checkpoint) > 0) {
            _layout->PlayChestOpening(checkpoint);
            co_await RealSeconds(ChestOpenDelaySeconds);
            // Taken only after the opening animation. If the chest is no longer owed by then,
            // nothing is opened a second time.
            if (_manager->TryTakeOwedChest(checkpoint)) co_await OpenChest(checkpoint);
        }
    }
    while (const auto owed = _manager->TryTakeOwedChest()) co_await OpenChest(*owed);
    // Cleared before Refresh(), so that a pending out-of-hearts choice can now open.
    _walking = false;
    Refresh();
}

Routine VictoryPathEventScreen::OpenChest(int checkpoint) {
    // The chest has just been taken from the owed ones, so the map is redrawn before the reward
    // covers it.
    _layout->ShowChests([this](int index) { return _manager->IsCheckpointChestOpened(index); });
    bool done = false;
    _rewards->OpenCheckpointChest(checkpoint, [&done] { done = true; });
    // The walk waits here until the reward reports that it is finished; the flag lives in this
    // routine's frame meanwhile.
    co_await Until([&done] { return done; });
}

// A jump

void VictoryPathEventScreen::PlayFrozen(const char* state, float seconds) {
    const float length = std::max(_characterAnimator->StateLength(state), 1e-3f);
    // At speed 0 the animator does not advance by itself, so the caller alone decides the pose.
    // Play() takes a share of the clip: 0.3 s of a 1.2 s clip is 0.25.
    _characterAnimator->SetSpeed(0);
    _characterAnimator->Play(state, seconds / length);
    _characterAnimator->Evaluate();
}

Vec2 VictoryPathEventScreen::RootOffset(const char* state, float seconds) const {
    const Vec2 offset = Vec2(_characterAnimator->Sample(state, RootProperty, seconds));
    const Vec3 scale = _character->Object().LocalScale();
    // Multiplying by the scale mirrors the offset when the figure faces left, as its negative x
    // scale mirrors the drawing.
    return offset * Vec2(scale);
}

Vec2 VictoryPathEventScreen::CharacterPosition() const { return Vec2(_character->Object().LocalPosition()); }

void VictoryPathEventScreen::PlaceCharacter(Vec2 position) { _character->Object().SetLocalPosition(Vec3(position, 0)); }

// Plays one hop in three parts: the crouch on the old island, the flight, and the landing. The
// clip is posed by hand during the first two, so that its events meet the layout's rise and fall
// times exactly. The step must be at least 1, since the island before it is marked as passed.
Routine VictoryPathEventScreen::Jump(int step) {
    const Vec2 from = CharacterPosition(), to = _layout->GetLandingPoint(step);
    const VictoryPathLayout::JumpStats stats = _layout->GetJumpStats(step);
    const float total = stats.rise + stats.fall, timeScale = _layout->JumpTimeScale();
    if (std::abs(to.x - from.x) > 0.5f) Face(to.x > from.x);

    float time = 0;
    while (time < _jumpLeaveTime) {
        PlayFrozen("jump", time);
        // The clip moves its own root up and down; taking that out keeps the object's position the
        // only source of height.
        PlaceCharacter(from - Vec2(0, RootOffset("jump", time).y));
        co_await NextFrame{};
        time += Time::UnscaledDelta() * timeScale;
    }
    _layout->GetStep(step - 1).ShowPassed(true, true);
    PlaySound(_jumpSound);
    for (float t = 0; t < total && total > 0; t += Time::UnscaledDelta() * timeScale) {
        // Rise and fall are mapped to the clip separately, so its apex pose falls on the top of
        // the arc even when the two differ in length. With leave at 0.2 s, apex at 0.5 s and a
        // rise of 0.4 s, t = 0.1 gives 0.275 s.
        const float clip = t < stats.rise ? Lerp(_jumpLeaveTime, _jumpApexTime, stats.rise > 0 ? t / stats.rise : 1)
                                          : Lerp(_jumpApexTime, _jumpLandTime, stats.fall > 0 ? (t - stats.rise) / stats.fall : 1);
        PlayFrozen("jump", clip);
        // The camera follows this straight line between the islands and not the arc, so it does
        // not bob with each hop.
        const Vec2 ground = Lerp(from, to, Clamp01(t / total));
        PlaceCharacter(ground + Vec2(0, _layout->GetJumpHeight(step, t) - RootOffset("jump", clip).y));
        MoveCamera(ground, true);
        co_await NextFrame{};
    }
    // The last frame of the flight comes before its end, so the figure is set exactly on the
    // island.
    PlaceCharacter(to);
    MoveCamera(to, true);
    PlaySound(_landSound);
    _characterAnimator->SetSpeed(1);
    const float length = std::max(_characterAnimator->StateLength("jump"), 1e-3f);
    // The clip resumes at its landing event and runs at normal speed from there, out of the
    // routine's hands.
    _characterAnimator->Play("jump", _jumpLandTime / length);  // Its graph goes on to "idle" at its end.
    co_await Until([this] { return _characterAnimator->CurrentState() != "jump"; });
    co_await RealSeconds(JumpPauseSeconds);
}

// Out of hearts

void VictoryPathEventScreen::OnExtraHeart() {
    AdHelper::ShowReward(ExtraHeartPlacement, this, [this](bool rewarded) {
        // The manager has the last word after the ad: it may refuse the heart, and then nothing is
        // redrawn.
        if (rewarded && _manager->UseExtraHeart()) Refresh();
    });
}

void VictoryPathEventScreen::OnReviveWithRv() {
    AdHelper::ShowReward(VictoryPathManager::RevivePlacement, this, [this](bool rewarded) {
        if (rewarded && _manager->ReviveWithRv()) Refresh();
    });
}

void VictoryPathEventScreen::OnReviveWithGems() {
    if (_manager->TryReviveWithGems()) return Refresh();
    const int gems = _currencies->GetValue(CurrencyType::Gem), price = _manager->GemRevivePrice();
    // Refused for want of gems alone; a refusal for any other reason offers nothing to buy.
    if (_manager->CanReviveWithGems() && gems < price) _topUp->ShowTopUpOfferGem(TopUpPlacement, std::max(price - gems, 1));
}

void VictoryPathEventScreen::OnBackToCheckpoint() {
    if (_falling) return;
    // Read before the manager moves the run back, as the fall has to start from the old step.
    const int before = _manager->Step();
    if (!_manager->ChooseBackToCheckpoint()) return;
    // A player already on the checkpoint has nowhere to fall to, so only the labels and the choice
    // change.
    if (_manager->Step() == before) return Refresh();
    StartRoutine(FallAndReappear(std::min(before, _layout->StepCount() - 1)));
}

Routine VictoryPathEventScreen::FallAndReappear(int fallenFrom) {
    // Set before Refresh(), so that the close button stays hidden and StateChanged does not redraw
    // the map in the middle of the fall.
    _falling = true;
    SetFlailing(false);
    _flailing = false;
    Refresh();
    DrawInFrontOf(fallenFrom);
    Face(true);
    _characterAnimator->SetSpeed(1);
    _characterAnimator->Play("fall");
    const Vec2 start = CharacterPosition();
    // Without a "splash" event the sound plays on the first frame of the fall.
    const float splashAt = _characterAnimator->EventTime("fall", "splash").value_or(0);
    for (bool splashed = false;;) {
        co_await NextFrame{};
        // Ends the wait both when the graph has moved on to another state and when the clip stays
        // at its end.
        if (_characterAnimator->CurrentState() != "fall" || _characterAnimator->CurrentProgress() >= 1) break;
        const float seconds = _characterAnimator->CurrentProgress() * _characterAnimator->StateLength("fall");
        if (!splashed && seconds >= splashAt) {
            splashed = true;
            PlaySound(_splashSound);
        }
        // The clip moves the drawing while the object stays where it was, so the camera has to add
        // the clip's offset to follow it.
        MoveCamera(start + RootOffset("fall", seconds), true);
    }
    co_await RealSeconds(SwimStartDelaySeconds);
    const int goal = std::min(_manager->Step(), _layout->StepCount() - 1);
    co_await Swim(fallenFrom, goal);
    DrawAboveAll();
    // Marks the islands for the new step and stands the figure on its own, with the camera gliding
    // there.
    RefreshProgress(goal, true);
    _characterAnimator->SetSpeed(1);
    _characterAnimator->Play("idle");
    co_await Blink();
    // Held until the blinking is over, so that the controls come back only when the figure is
    // settled.
    _falling = false;
    Refresh();
}

// Moves the figure along the layout's path at a steady speed on the ground plane, converting each
// point to the screen for drawing. It starts where the fall clip visibly ended, not at the
// object's position.
Routine VictoryPathEventScreen::Swim(int fallenFrom, int goalStep) {
    _characterAnimator->SetSpeed(1);
    _characterAnimator->Play("swim");
    const Vec2 fallEnd = RootOffset("fall", _characterAnimator->StateLength("fall"));
    const Vec2 swimRoot = RootOffset("swim", 0);
    // The object did not move during the fall, so the clip's final offset is added to find the
    // place in the water.
    Vec2 water = _layout->ToGround(CharacterPosition() + fallEnd);
    const std::vector<Vec2> path = _layout->GetSwimPath(water, goalStep);
    // The island fallen from already has the figure in front of it. The loop below goes down from
    // the one before it, bringing the figure forward as it passes each base, and stops short of
    // the goal.
    int nextIsland = fallenFrom - 1;
    // A speed of 0 would never finish a segment, so at least 1 unit per second is used.
    const float speed = std::max(_layout->SwimSpeed(), 1.f);
    for (size_t i = 1; i < path.size(); ++i) {
        const Vec2 segment = path[i] - path[i - 1];
        const float length = glm::length(segment);
        const Vec2 direction = _layout->ToScreen(segment);
        // Swimming nearly straight up or down keeps the facing, which would otherwise flicker on
        // small sideways turns.
        if (std::abs(direction.x) > _layout->SwimFlipDeadZone() * glm::length(direction)) Face(direction.x > 0);
        for (float travelled = 0; travelled < length; travelled += Time::UnscaledDelta() * speed) {
            water = path[i - 1] + segment * (travelled / length);
            const Vec2 point = _layout->ToScreen(water);
            // The swim clip has an offset of its own; subtracting it puts the drawn figure on the
            // path.
            PlaceCharacter(point - swimRoot);
            MoveCamera(point, true);
            while (nextIsland > goalStep && point.y < _layout->GetIslandBaseY(nextIsland)) DrawInFrontOf(nextIsland--);
            co_await NextFrame{};
        }
    }
    PlaceCharacter(_layout->ToScreen(path.back()) - swimRoot);
}

Routine VictoryPathEventScreen::Blink() {
    // Only the drawn child is switched, so the animator's own object stays active.
    SceneObject& figure = _characterAnimator->Object().Child(0);
    // Seven blinks of 0.32 s take about 2.2 s and end with the figure visible.
    for (int i = 0; i < 7; ++i) {
        figure.SetActive(false);
        co_await RealSeconds(0.16);
        figure.SetActive(true);
        co_await RealSeconds(0.16);
    }
}

void VictoryPathEventScreen::DrawInFrontOf(int step) {
    SceneObject& island = _layout->GetStepTarget(step);
    SceneObject& figure = _character->Object();
    const int at = island.SiblingIndex();
    // Moving the figure out from below the island shifts the island down by one. With the figure
    // at 2 and the island at 5, the island becomes 4 and the figure goes to 5; from 7, the island
    // stays at 5 and the figure goes to 6.
    figure.SetSiblingIndex(figure.SiblingIndex() < at ? at : at + 1);
}

void VictoryPathEventScreen::DrawAboveAll() { _character->Object().SetAsLastSibling(); }

void VictoryPathEventScreen::Close() {
    // A pending choice must be answered first, and a second tap while the screen is going away
    // must not raise Closed again.
    if (_manager->IsOutOfHeartsPending() || Object().IsDestroyPending()) return;
    Closed();
    Object().Destroy();
}

}  // namespace Kestrane
