#pragma once

#include "Scripts/foundation/types/CombatTypes.h"
#include "Scripts/foundation/types/LoadoutTypes.h"
#include "Scripts/foundation/windows/TweenWindow.h"

namespace Kestrane {

class AudioClipExtended;
class IPlayerSkin;
class Image;
class ParticleSystem;
class Sprite;
class Text;
class UIEffect;

/// The banner that names a hit. It runs on unscaled time, so the bullet camera does not slow it.
class ShotInfo : public TweenWindow {
public:
    static constexpr float MatchEndSequenceTimeScale = 2;

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Init();
    /// `booster` is the shooter's.
    void Show(BodyPart zone, bool isPlayerHit, bool endsMatch, BoosterType booster);
    void Show(bool isCritical, BoosterType booster, float sequenceTimeScale, const std::string& titleText);

private:
    static int GetIndex(BodyPart zone);
    Tween SlamPlate(bool isCritical);
    Tween SlideTitle(bool isCritical);
    Tween SlideIcon(bool isCritical);

    Ref<Image> _icon;
    Ref<Text> _title;
    std::array<Asset<Sprite>, 4> _sprites;  ///< Body, legs, hands, head.
    std::array<std::string, 4> _texts;
    Asset<AudioClipExtended> _headshotSound, _headshotMaleVoice, _headshotFemaleVoice, _otherSound, _iconSound, _textSound, _plateSound;
    Ref<CanvasGroup> _underlay;
    Color _criticalColor{1, 0, 0, 1}, _defaultColor;
    std::vector<Ref<ParticleSystem>> _hitVFXs, _criticalVFXs;
    Ref<SceneObject> _damageBoostVFX;
    Ref<UIEffect> _iconEffect;
    Curve _rgbCurve;             ///< How far the icon of a head hit or a blast splits its colours, over time; 1 is full.
    float _rgbBlurRadius = 40;   ///< Canvas units of blur that stand for a full split.
    float _movementOffset = 50;  ///< Canvas units.
    // Seconds.
    float _startDelay = 0.25f, _hideDelay = 3, _showUnderlayDuration = 0.5f, _rgbDuration = 1;
    float _showIconTime = 0.4f, _showIconDuration = 0.5f, _showTextTime = 0.08f, _showTextDuration = 0.5f;
    Ease _showUnderlayEase = Ease::OutBack, _showIconEase = Ease::OutBack, _showTextEase = Ease::OutBack;

    Ref<IPlayerSkin> _skinManager;
    Tween _showSequence;
};

}  // namespace Kestrane
