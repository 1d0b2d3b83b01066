/*
 * Plays the banner that names a hit: a plate slams in, then a title and an icon slide over it from
 * opposite sides, and after a pause the window closes. The public Show overloads meet in one that
 * builds a single sequence from three parts. Each part resets its graphic while the sequence is
 * being built, and only its tweens wait for their time. Critical hits get a heavier version of the
 * same moves.
 */
#include "Scripts/match/hud/ShotInfo.h"

#include "Engine/render/ParticleSystem.h"
#include "Engine/ui/CanvasGroup.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "Engine/ui/UIEffect.h"
#include "Engine/ui/UITween.h"
#include "Scripts/foundation/audio/AudioClipExtended.h"
#include "Scripts/match/ports/ICharacterSkin.h"

namespace Kestrane {
namespace {

constexpr float SlamScale = 1.25f;

}  // namespace

void ShotInfo::Describe(Fields& fields) {
    TweenWindow::Describe(fields);
    fields("icon", _icon)("title", _title)("_sprites", _sprites)("texts", _texts)("underlay", _underlay)("iconEffect", _iconEffect);
    fields("_headshotSound", _headshotSound)("_headshotMaleVoice", _headshotMaleVoice)("_headshotFemaleVoice", _headshotFemaleVoice);
    fields("_otherSound", _otherSound)("sfx1", _iconSound)("sfx2", _textSound)("sfx3", _plateSound);
    fields("criticalColor", _criticalColor)("defaultColor", _defaultColor)("hitVFXs", _hitVFXs)("criticalVFXs", _criticalVFXs);
    fields("damageBoostVFX", _damageBoostVFX)("delay", _startDelay)("hideDelay", _hideDelay)("movementOffset", _movementOffset);
    fields("showUnderlayDuration", _showUnderlayDuration)("showUnderlayEase", _showUnderlayEase)("rgbDuration", _rgbDuration)("rgbCurve",
                                                                                                                              _rgbCurve);
    fields("rgbBlurRadius", _rgbBlurRadius);
    fields("showIconTime", _showIconTime)("showIconDuration", _showIconDuration)("showIconEase", _showIconEase);
    fields("showTextTime", _showTextTime)("showTextDuration", _showTextDuration)("showTextEase", _showTextEase);
}

void ShotInfo::Inject(Container& services) {
    TweenWindow::Inject(services);
    services.Optional(_skinManager);
}

void ShotInfo::Init() {
    // Stopped before hiding, so that a banner left from the last round cannot go on playing.
    _showSequence.Kill();
    SetActive(false, true);
    for (const auto& voice : {_headshotMaleVoice, _headshotFemaleVoice}) voice->ResetLoop();
}

// Gives the order that `_sprites` and `_texts` have to follow: 0 for any other part, 1 legs, 2
// hands, 3 head. Both need four entries.
int ShotInfo::GetIndex(BodyPart zone) { return zone == BodyPart::Head ? 3 : zone == BodyPart::Hands ? 2 : zone == BodyPart::Legs ? 1 : 0; }

void ShotInfo::Show(BodyPart zone, bool isPlayerHit, bool endsMatch, BoosterType booster) {
    const bool head = zone == BodyPart::Head;
    _icon->SetSprite(_sprites[GetIndex(zone)]);
    PlaySound(head ? _headshotSound : _otherSound);
    // The voice is heard only when the player lands a headshot, not when the player takes one;
    // without a skin manager it is the male one.
    if (head && !isPlayerHit) PlaySound(!_skinManager || _skinManager->IsPlayerMale() ? _headshotMaleVoice : _headshotFemaleVoice);
    // A hit that ends the match plays the same sequence at another speed.
    Show(head, booster, endsMatch ? MatchEndSequenceTimeScale : 1, _texts[GetIndex(zone)]);
}

void ShotInfo::Show(bool isCritical, BoosterType booster, float sequenceTimeScale, const std::string& titleText) {
    SetActive(true, true);
    _damageBoostVFX->SetActive(booster == BoosterType::DamageBoost);
    _title->SetText(titleText);
    // The old sequence has to stop before the parts below reset their graphics, or its tweens
    // would write over the reset values.
    _showSequence.Kill();
    _showSequence = Tween::Sequence(this)
                        .SetUnscaled()
                        .SetSpeed(sequenceTimeScale)
                        .Insert(_startDelay, SlamPlate(isCritical))
                        .Insert(_startDelay + _showTextTime, SlideTitle(isCritical))
                        .Insert(_startDelay + _showIconTime, SlideIcon(isCritical))
                        .AppendInterval(_hideDelay)
                        .OnComplete([this] { SetActive(false); });
}

// A critical plate shrinks from 1.25 onto the screen through a wider turn, from -90 to 45 degrees;
// an ordinary one grows from nothing, from -45.
Tween ShotInfo::SlamPlate(bool isCritical) {
    // Takes effect at once, which keeps the plate unseen during the start delay.
    _underlay->SetAlpha(0);
    const auto burst = [this, isCritical] {
        for (const auto& effect : isCritical ? _criticalVFXs : _hitVFXs) effect->Play();
    };
    return Tween::Sequence(this)
        .AppendCallback([this] { PlaySound(_plateSound); })
        .Append(Tween::Scale(_underlay, isCritical ? SlamScale : 0, 1, _showUnderlayDuration)
                    .SetEase(isCritical ? Ease::InBack : _showUnderlayEase))
        .Join(Tween::LocalRotate(_underlay, {0, 0, isCritical ? -90 : -45}, {0, 0, 45}, _showUnderlayDuration).SetEase(_showUnderlayEase))
        .Join(UITween::Fade(*_underlay, 1, isCritical ? _showUnderlayDuration / 2 : 0.01f).SetEase(Ease::OutCubic))
        .AppendCallback(burst);
}

Tween ShotInfo::SlideTitle(bool isCritical) {
    // There is no separate fade: the tint below takes the title from clear white to its colour,
    // alpha included.
    _title->SetColor(Color::White.WithAlpha(0));
    _title->Rectangle().SetAnchoredPosition({_movementOffset, _title->Rectangle().AnchoredPosition().y});
    return Tween::Sequence(this)
        .AppendCallback([this] { PlaySound(_textSound); })
        .Append(UITween::AnchoredX(_title->Rectangle(), 0, _showTextDuration).SetEase(_showTextEase))
        .Join(UITween::Tint(*_title, isCritical ? _criticalColor : _defaultColor, _showTextDuration).SetEase(Ease::OutCubic));
}

Tween ShotInfo::SlideIcon(bool isCritical) {
    _icon->SetAlpha(0);
    // An ordinary hit has no scale or blur tween, so both are reset here in case a critical one
    // was cut short halfway.
    _icon->Object().SetLocalScale(1);
    _icon->Rectangle().SetAnchoredPosition({-_movementOffset, _icon->Rectangle().AnchoredPosition().y});
    _iconEffect->SetBlur(0);
    const Tween slide = Tween::Sequence(this)
                            .AppendCallback([this] { PlaySound(_iconSound); })
                            .Append(UITween::AnchoredX(_icon->Rectangle(), 0, _showIconDuration).SetEase(_showIconEase))
                            .Join(UITween::Fade(*_icon, 1, _showIconDuration / 2).SetEase(Ease::OutCubic));
    if (!isCritical) return slide;
    // InBack pulls back before it moves, so the icon swells slightly past 1.25 and then snaps down
    // to 1.
    return slide.Join(Tween::Scale(_icon, SlamScale, 1, _showIconDuration).SetEase(Ease::InBack))
        .Join(Tween::Value(this, 0, 1, _rgbDuration, [this](float split) {
                  // The curve's value sets the share of the full radius: at 0.5 the blur is half
                  // of it.
                  _iconEffect->SetBlur(split * _rgbBlurRadius);
              }).SetEase(_rgbCurve));
}

}  // namespace Kestrane
