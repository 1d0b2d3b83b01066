#pragma once

#include "Engine/scene/Tween.h"
#include "Scripts/home/tutorials/TutorialSequenceConfig.h"

namespace Kestrane {

class Blocker;
class Button;
class Canvas;
class Image;
class RectTransform;
class Selectable;
class Text;

/// The tutorial overlay: it dims the screen, lifts the step's control (and any extras) above the dim, and shows a caption and a
/// pointing hand beside it. The dim stops touches only while there is a target; lifted extras take none.
class TutorialHighlightController : public Component {
public:
    /// Above the overlay's own canvas order.
    static constexpr int ExtraSortingOrder = 1, TargetSortingOrder = 2, HandSortingOrder = 3;
    static constexpr float HandAndTextShowDelay = 0.25f;  ///< Scaled seconds.
    static constexpr float CaptionMargin = 40;            ///< Canvas units from the screen's edges.

    Event<> OnTargetClicked;

    void Describe(Fields& fields) override;

    /// Without a target the overlay stays up, clear and letting touches through.
    void Highlight(Selectable* target, const TutorialStepConfig* step, RectTransform* handAnchor, const std::vector<SceneObject*>& extras);
    /// Shows nothing and only listens for a tap on the target.
    void ListenSilently(Selectable* target);
    void Clear();
    /// Stops listening to the target and forgets it.
    void ClearTargetInteractivity();

    bool IsShowing() const;
    SceneObject* TargetObject() const { return _targetObject.Get(); }
    bool IsLifted(const SceneObject& object) const;

private:
    struct Lift {
        Ref<SceneObject> object;
        Ref<Canvas> canvas;
    };

    void OnCreate() override;
    void LateUpdate() override;
    void Present(Selectable* target, const TutorialStepConfig* step, RectTransform* handAnchor);
    void RaiseNeeded(SceneObject* target, const std::vector<SceneObject*>& extras);
    void Listen(Selectable* target);
    /// A margin of 0 or more keeps the follower that far inside the screen.
    void Follow(RectTransform& follower, RectTransform& anchor, Vec2 offset, float margin = -1);
    void DropLifts();

    Ref<SceneObject> overlay;
    Ref<Image> dimImage;
    Ref<Blocker> dimBlocker;
    Ref<SceneObject> textParent, handParent;
    Ref<Text> captionText;
    Color captionHighlightColor{224 / 255.0f, 254 / 255.0f, 85 / 255.0f, 1};

    float _dimAlpha = 0.7f;
    int _baseOrder = 0;
    std::vector<Lift> _raised;
    Ref<SceneObject> _targetObject;
    Ref<Button> _targetButton;
    Subscription _click = Subscription::None;
    Ref<RectTransform> _handTarget, _textTarget;
    Vec2 _textOffset{0};
    bool _showText = false, _showHand = false;
    Tween _pendingShow;
};

}  // namespace Kestrane
