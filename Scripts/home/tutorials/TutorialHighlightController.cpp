/*
 * Puts a tutorial step on screen: dims the page, lifts the step's control and extras above the
 * dimming on canvases of their own, and points a hand and a caption at the control. Highlight may
 * be called repeatedly for one step, as it changes only what differs from the previous call. The
 * hand and caption appear after a delay and are moved to their anchor in LateUpdate.
 * ListenSilently keeps just the click subscription, and Clear undoes everything.
 */
#include "Scripts/home/tutorials/TutorialHighlightController.h"

#include "Engine/ui/Button.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"

namespace Kestrane {

void TutorialHighlightController::Describe(Fields& fields) {
    fields("overlay", overlay)("dimImage", dimImage)("dimBlocker", dimBlocker)("textParent", textParent)("captionText", captionText);
    fields("handParent", handParent)("captionHighlightColor", captionHighlightColor);
}

void TutorialHighlightController::OnCreate() {
    // Read before Highlight first overwrites the image's alpha, since this is the value it
    // restores for a step with a target.
    _dimAlpha = dimImage->Alpha();
    const Canvas* canvas = Object().GetComponent<Canvas>();
    _baseOrder = canvas ? canvas->Order() : 0;
    // The hand and the caption are drawn over whatever is lifted.
    for (SceneObject* part : {handParent.Get(), textParent.Get()}) {
        part->AddComponent<Canvas>([this](Canvas& own) {
            own.SetOrder(_baseOrder + HandSortingOrder);
            own.SetTakesTouches(false);
        });
    }
    overlay->SetActive(false);
}

bool TutorialHighlightController::IsShowing() const { return overlay->IsActiveSelf(); }

bool TutorialHighlightController::IsLifted(const SceneObject& object) const {
    return std::ranges::any_of(_raised, [&](const Lift& lift) { return lift.object.Get() == &object; });
}

void TutorialHighlightController::Highlight(Selectable* target, const TutorialStepConfig* step, RectTransform* handAnchor,
                                            const std::vector<SceneObject*>& extras) {
    overlay->SetActive(true);
    // Without a target the dimming is invisible and blocks nothing, so the page stays free to
    // touch while the caption can still show.
    dimImage->SetAlpha(target ? _dimAlpha : 0);
    dimBlocker->SetEnabled(target != nullptr);
    Present(target, step, handAnchor);
    SceneObject* targetObject = target ? &target->Object() : nullptr;
    // The same target keeps its click subscription; only the extras may have changed.
    if (targetObject == _targetObject.Get()) return RaiseNeeded(targetObject, extras);
    ClearTargetInteractivity();
    RaiseNeeded(targetObject, extras);
    _targetObject = targetObject;
    Listen(target);
}

void TutorialHighlightController::ListenSilently(Selectable* target) {
    Clear();
    _targetObject = target ? &target->Object() : nullptr;
    Listen(target);
}

void TutorialHighlightController::Listen(Selectable* target) {
    // Null for a null target or a Selectable that is not a Button; such a control can be
    // highlighted but its clicks are not reported.
    _targetButton = dynamic_cast<Button*>(target);
    if (_targetButton) _click = _targetButton->OnClick.Subscribe(this, [this] { OnTargetClicked(); });
}

void TutorialHighlightController::ClearTargetInteractivity() {
    // Must come before the button and the subscription handle are reset, as it needs both.
    if (_targetButton) _targetButton->OnClick.Unsubscribe(_click);
    _targetButton = nullptr;
    _click = Subscription::None;
    _targetObject = nullptr;
}

void TutorialHighlightController::Clear() {
    ClearTargetInteractivity();
    DropLifts();
    _pendingShow.Kill();
    overlay->SetActive(false);
    _handTarget = nullptr;
    _textTarget = nullptr;
}

void TutorialHighlightController::Present(Selectable* target, const TutorialStepConfig* step, RectTransform* handAnchor) {
    // An explicit hand anchor wins over the target's own rectangle; with neither, the hand stays
    // hidden and the caption is not moved.
    RectTransform* anchor = handAnchor ? handAnchor : target ? &target->Rectangle() : nullptr;
    _showText = false;
    _showHand = false;
    _textOffset = Vec2(0);
    if (step) {
        _showText = !step->CaptionKey.empty();
        if (_showText) {
            captionText->SetText(step->GetFormattedCaption(captionHighlightColor));
            _textTarget = anchor;
        }
        _textOffset = step->TextOffset;
        _showHand = step->FingerPrompt != FingerState::None && anchor;
        if (_showHand) {
            _handTarget = anchor;
            const bool flipped = step->FingerPrompt == FingerState::Above || step->FingerPrompt == FingerState::Left;
            const Vec3 euler = handParent->LocalEuler();
            handParent->SetLocalEuler({euler.x, euler.y, flipped ? 180.0f : 0.0f});
        }
    }
    if (!_showHand) _handTarget = nullptr;
    textParent->SetActive(false);
    handParent->SetActive(false);
    // Each call restarts the wait, so a show left from an earlier step cannot fire early.
    _pendingShow.Kill();
    if (!_showText && !_showHand) return;
    _pendingShow = Tween::Delay(this, HandAndTextShowDelay, [this] {
        textParent->SetActive(_showText);
        handParent->SetActive(_showHand);
    });
}

void TutorialHighlightController::LateUpdate() {
    if (!overlay->IsActiveSelf()) return;
    if (_handTarget) Follow(*handParent->GetComponent<RectTransform>(), *_handTarget, Vec2(0));
    if (_textTarget) Follow(*textParent->GetComponent<RectTransform>(), *_textTarget, _textOffset, CaptionMargin);
}

void TutorialHighlightController::Follow(RectTransform& follower, RectTransform& anchor, Vec2 offset, float margin) {
    RectTransform* parent = follower.ParentRect();
    if (!parent) return;
    Vec2 position = parent->ScreenToLocal(anchor.ScreenRect().Center()) + offset;
    // Example: a parent 1000 wide, a caption 600 wide and a margin of 20 leave a room of 180, so x
    // stays within -180 to 180. A caption too large for its parent gets a room of 0 and is centred
    // on that axis. A negative margin skips the clamp.
    if (margin >= 0) {
        // Kept whole on the screen, whatever the target's place.
        const Vec2 room = glm::max(Vec2(0), (parent->Size() - follower.Size()) / 2.0f - Vec2(margin));
        position = glm::clamp(position, -room, room);
    }
    follower.SetAnchoredPosition(position);
}

void TutorialHighlightController::RaiseNeeded(SceneObject* target, const std::vector<SceneObject*>& extras) {
    std::vector<std::pair<SceneObject*, int>> needed;
    // The target goes in first, so an extra that repeats it is dropped and the target keeps its
    // own order and its touches.
    if (target) needed.emplace_back(target, _baseOrder + TargetSortingOrder);
    for (SceneObject* extra : extras) {
        if (extra && std::ranges::none_of(needed, [&](const auto& entry) { return entry.first == extra; })) {
            needed.emplace_back(extra, _baseOrder + ExtraSortingOrder);
        }
    }
    // Takes down the lifts no longer needed, and those whose object has been destroyed, before new
    // ones are added.
    std::erase_if(_raised, [&](Lift& lift) {
        if (lift.object && std::ranges::any_of(needed, [&](const auto& entry) { return entry.first == lift.object.Get(); })) return false;
        if (lift.canvas) lift.canvas->DestroyComponent();
        return true;
    });
    for (const auto& [object, order] : needed) {
        const auto lifted = std::ranges::find_if(_raised, [&](const Lift& lift) { return lift.object.Get() == object; });
        const bool isTarget = object == target;
        if (lifted != _raised.end() && lifted->canvas) {
            // An object that stays lifted keeps its canvas, but may have changed between target
            // and extra, so order and touches are set again.
            lifted->canvas->SetOrder(order);
            lifted->canvas->SetTakesTouches(isTarget);
            continue;
        }
        Canvas& canvas = object->AddComponent<Canvas>([&](Canvas& own) {
            own.SetOrder(order);
            own.SetTakesTouches(isTarget);  // Lifted beside the target, an extra is only there to be seen.
        });
        _raised.push_back({object, &canvas});
    }
}

void TutorialHighlightController::DropLifts() {
    for (Lift& lift : _raised) {
        // A canvas may already be gone along with its object.
        if (lift.canvas) lift.canvas->DestroyComponent();
    }
    _raised.clear();
}

}  // namespace Kestrane
