// Views of the player's total stats, which follow the equipped gear by themselves.
#pragma once

#include "Engine/scene/Tween.h"
#include "Scripts/foundation/audio/AudioClipExtended.h"
#include "Scripts/foundation/windows/TweenWindow.h"
#include "Scripts/progression/gear/UpgradeManager.h"

namespace Kestrane {

class Image;
class Sprite;
class Text;

/// One total stat, counting to each new value, beside the stat's own picture.
class StatDisplay : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

private:
    void OnCreate() override;
    void OnStatUpdate(UpgradeType type, int value);

    UpgradeType _stat = UpgradeType::Health;
    Ref<Image> _icon;  ///< Optional.
    Ref<Text> _text;
    std::string _format = "{0}";
    float _duration = 1;  ///< Seconds.
    Ease _ease = Ease::OutCubic;

    Ref<UpgradeManager> _upgrades;
    int _shown = 0;
    Tween _count;
};

/// One stat as it was and as it becomes.
struct StatHolderData {
    Asset<Kestrane::Sprite> Sprite;
    std::string Title;
    int Stat = 0, NewStat = 0;
};

/// A stat row that counts from its old value to its new one, for a screen to place in its own sequence.
class StatHolder : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the old value at once, and returns the count to the new one, to be placed in the caller's own sequence.
    Tween AnimateBonus(const StatHolderData& data);

private:
    Ref<Text> _titleText, _statText, _bonusText;
    Ref<Image> _icon;          ///< Shows the row's picture, when it has one.
    float _bonusDuration = 1;  ///< Seconds.
    Ease _bonusEase = Ease::OutCubic;
    Asset<AudioClipExtended> _sound;
};

/// Pops up how much a total stat has just grown or fallen, then hides.
class StatChangeEffect : public TweenWindow {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

private:
    void OnCreate() override;
    void OnStatUpdate(UpgradeType type, int value);
    void ShowChange(UpgradeType type, int from, int to);

    Ref<Image> _statIcon, _growArrow, _lowerArrow;
    Ref<Text> _statText, _bonusText;
    float _countDuration = 1;  ///< Seconds.
    Ease _countEase = Ease::OutCubic;
    Color _growColor = Color::White, _lowerColor = Color::White;
    std::string _growFormat = "+{0}", _lowerFormat = "-{0}";
    float _arrowPunch = 0.1f;          ///< Share of the arrow's height.
    float _arrowPunchDuration = 0.5f;  ///< Seconds.
    float _hideDelay = 2;              ///< Seconds from the start.

    Ref<UpgradeManager> _upgrades;
    OrderedMap<UpgradeType, int> _known;
    Tween _sequence;
};

}  // namespace Kestrane
