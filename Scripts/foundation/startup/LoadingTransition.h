#pragma once

#include "Engine/scene/Tween.h"
#include "Engine/ui/CanvasGroup.h"
#include "Scripts/foundation/audio/AudioClipExtended.h"

namespace Kestrane {

/// The screen wipe: a scope that closes over the picture and opens again. It stays as it was left, and each call takes over from
/// wherever the last one has got to. Without one in the scene the calls do nothing.
class LoadingTransition : public Component {
public:
    static void Show();
    static void ShowInstant();
    static void Hide();
    /// The same around a point of the world rather than the middle of the screen.
    static void Show(Vec3 point);
    static void Hide(Vec3 point);

    void Describe(Fields& fields) override {
        fields("_scope", _scope)("_finalCanvasGroup", _finalCanvasGroup)("_duration", _duration)("_closeSound", _closeSound);
    }
    int ExecutionOrder() const override { return -10; }

private:
    void OnCreate() override;
    /// Stops the wipe and puts the scope over the point. Empty without a wipe.
    static Ref<LoadingTransition> Aim(std::optional<Vec3> point);
    static void Run(std::optional<Vec3> point, float state, Ease ease);
    void SetState(float state);

    Ref<RectTransform> _scope;
    Ref<CanvasGroup> _finalCanvasGroup;    ///< Covers the pinhole that is left at the very end.
    float _duration = 0.25f;               ///< Scaled seconds.
    Asset<AudioClipExtended> _closeSound;  ///< As it starts to close; an instant close is not heard.

    Tween _tween;
    float _currentState = 0;  ///< 0 is open, 1 closed.
};

}  // namespace Kestrane
