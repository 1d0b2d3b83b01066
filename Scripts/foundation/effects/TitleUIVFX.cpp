/*
 * Shows a title that fades in, scales, twists and fades out, all on one sequence rebuilt by each
 * Play. _isShown links the plays: it is set as soon as a fade-in is built and cleared when the
 * fade-out starts, so a title replaced while up stays opaque. OnDisable returns the group to its
 * resting state.
 */
#include "Scripts/foundation/effects/TitleUIVFX.h"

#include "Engine/render/ParticleSystem.h"
#include "Engine/ui/CanvasGroup.h"
#include "Engine/ui/Text.h"
#include "Engine/ui/UITween.h"

namespace Kestrane {

void TitleUIVFX::Describe(Fields& fields) {
    fields("particle", _particle)("group", _group)("titleText", _titleText)("scaleVector", _scaleVector)("scaleCurve", _scaleCurve);
    fields("showDuration", _showDuration)("hideDuration", _hideDuration)("hideDelay", _hideDelay);
    fields("twistInDuration", _twistInDuration)("twistOutDuration", _twistOutDuration)("twistAngle", _twistAngle);
}

void TitleUIVFX::OnCreate() {
    // Read before any animation touches the scale, since both Play and OnDisable return to it.
    _restingScale = _group->Object().LocalScale();
    _group->Object().SetActive(false);
}

// Its window may close while the title is still up; the next time it opens, it opens without it.
void TitleUIVFX::OnDisable() {
    _playSequence.Kill();
    _isShown = false;
    SceneObject& group = _group->Object();
    group.SetActive(false);
    group.SetLocalScale(_restingScale);
    group.SetLocalEuler(Vec3{0});
}

void TitleUIVFX::Play(const std::string& text) {
    _titleText->SetText(text);
    if (_particle) _particle->Play();
    _playSequence.Kill();
    // The fade-out is placed at _hideDelay counted from the start of the play, not from the end of
    // the fade-in.
    _playSequence = Tween::Sequence(this)
                        .Insert(0, FadeIn())
                        .Insert(0, Tween::Scale(_group, _scaleVector, _restingScale, _showDuration).SetEase(_scaleCurve))
                        .Insert(0, Twist())
                        .Insert(_hideDelay, FadeOut());
}

Tween TitleUIVFX::FadeIn() {
    // exchange yields the old flag: false starts at 0 and fades in, true keeps 1, so the fade
    // changes nothing.
    _group->SetAlpha(std::exchange(_isShown, true) ? 1 : 0);
    _group->Object().SetActive(true);
    return UITween::Fade(*_group, 1, _showDuration).SetEase(Ease::OutCubic);
}

Tween TitleUIVFX::FadeOut() {
    return UITween::Fade(*_group, 0, _hideDuration).SetEase(Ease::InCubic).OnStart([this] { _isShown = false; }).OnComplete([this] {
        _group->Object().SetActive(false);
    });
}

Tween TitleUIVFX::Twist() {
    // Flipped on each play, so successive titles lean to opposite sides.
    _twistDirection = -_twistDirection;
    return Tween::Sequence(this)
        .Append(Tween::LocalRotate(_group, {0, 0, _twistAngle * _twistDirection}, _twistInDuration).SetEase(Ease::OutCubic))
        .Append(Tween::LocalRotate(_group, Vec3{0}, _twistOutDuration).SetEase(Ease::OutSine));
}

}  // namespace Kestrane
