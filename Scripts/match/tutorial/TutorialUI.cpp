/*
 * Shows the tutorial's hint and its two rows of progress icons. OnCreate hides the groups and
 * clears the ticks; after that FadeIn and FadeOut switch the groups, and each first kills the
 * tweens of its group, so that the latest request wins.
 */
#include "Scripts/match/tutorial/TutorialUI.h"

#include "Engine/ui/CanvasGroup.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "Engine/ui/UITween.h"

namespace Kestrane {
namespace {

// Scaled seconds.
constexpr float FadeDuration = 0.2f;
// As long as a fade, so when rows are exchanged together the old one is gone before the new one
// appears.
constexpr float RowDelay = 0.2f;
constexpr float TickDuration = 1;

void FadeIn(CanvasGroup& group, float delay) {
    // A fade-out still under way would otherwise go on to switch the group off.
    Tween::KillAll(&group);
    // Made transparent before it is activated, so it does not flash up at its earlier alpha during
    // the delay.
    group.SetAlpha(0);
    group.Object().SetActive(true);
    UITween::Fade(group, 1, FadeDuration).SetEase(Ease::OutBack).SetDelay(delay);
}

void FadeOut(CanvasGroup& group) {
    Tween::KillAll(&group);
    // The group stays active until it has faded. It is captured by reference and so has to outlive
    // the tween.
    UITween::Fade(group, 0, FadeDuration).SetEase(Ease::InBack).OnComplete([&group] { group.Object().SetActive(false); });
}

}  // namespace

void CheckpointUI::Describe(Fields& fields) {
    fields("targetIcon", targetIcon)("checkmarkIcon", checkmarkIcon)("punchScale", punchScale)("punchDuration", punchDuration);
}

void CheckpointUI::SetComplete(bool on) {
    checkmarkIcon->Object().SetActive(on);
    if (!on) return;
    // Emptied first, so that the tick is drawn from nothing even if the icon was filled before.
    checkmarkIcon->SetFillAmount(0);
    UITween::Fill(*checkmarkIcon, 1, TickDuration).SetEase(Ease::InOutSine);
    Tween::PunchScale(targetIcon, punchScale, punchDuration);
}

void TutorialUI::Describe(Fields& fields) {
    TweenWindow::Describe(fields);
    fields("hintGroup", hintGroup)("hintText", hintText)("targetsGroup", targetsGroup)("targetIcons", targetIcons);
    fields("collectablesGroup", collectablesGroup)("collectablesIcons", collectablesIcons);
}

void TutorialUI::OnCreate() {
    TweenWindow::OnCreate();
    for (const Ref<CanvasGroup>& group : {hintGroup, targetsGroup, collectablesGroup}) group->Object().SetActive(false);
    for (const Ref<CheckpointUI>& icon : targetIcons) icon->SetComplete(false);
    for (const Ref<CheckpointUI>& icon : collectablesIcons) icon->SetComplete(false);
}

void TutorialUI::ShowHint(std::string text) {
    hintText->SetText(std::move(text));
    FadeIn(*hintGroup, 0);
}

void TutorialUI::ShowHint(std::string text, float duration) {
    ShowHint(std::move(text));
    // A timer left from an earlier hint would hide this one too soon.
    _hintTimer.Kill();
    _hintTimer = Tween::Delay(this, duration, [this] { HideHint(); });
}

void TutorialUI::HideHint() {
    // Stops a pending timer from hiding whichever hint is shown next.
    _hintTimer.Kill();
    FadeOut(*hintGroup);
}

void TutorialUI::TurnTargetsUI(bool on, TutorialStageEnum stage) {
    CanvasGroup& row = stage == TutorialStageEnum::ShootingStage ? *targetsGroup : *collectablesGroup;
    on ? FadeIn(row, RowDelay) : FadeOut(row);
}

void TutorialUI::UpdateCheckpointsProgress(int amount, TutorialStageEnum stage) {
    const auto& icons = stage == TutorialStageEnum::ShootingStage ? targetIcons : collectablesIcons;
    // With three icons, an amount of 5 ticks index 2 and an amount of -1 ticks index 0.
    icons.at(size_t(Clamp(amount, 0, int(icons.size()) - 1)))->SetComplete(true);
}

}  // namespace Kestrane
