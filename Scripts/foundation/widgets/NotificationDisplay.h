#pragma once

#include "Engine/scene/Tween.h"
#include "Scripts/foundation/widgets/INotificationProvider.h"

namespace Kestrane {

class Text;

/// The badge on a button or tab: "!" or a number, popping in and swinging gently while there is news.
class NotificationDisplay : public Component {
public:
    void Describe(Fields& fields) override;

    /// Follows the provider from now on, starting with its present state.
    void BindNotificationProvider(INotificationProvider& provider);
    /// With the default text.
    void ShowNotification(bool on, bool instant);
    /// With the number, or the default text for 0.
    void ShowNotification(bool on, int amount, bool instant);
    /// Nothing up to 0, the default text for 1, and the number from 2 on.
    void ShowNotification(int amount) { ShowNotification(amount > 0, amount > 1 ? amount : 0, false); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { _idleTween.Rewind(); }
    void SetIndicator(bool on, bool instant);
    void StartIdleSwing();

    Ref<SceneObject> _indicator;
    Ref<Text> _indicatorAmountText;
    std::string _defaultNotificationText = "!", _notificationTextFormat = "{0}";
    Ref<SceneObject> _content;  ///< What swings.
    bool _idleMove = true, _idleRotate = true;
    float _idleRange = 50;             ///< Canvas units from which the swing drops to its resting height.
    float _idleFrequency = 2;          ///< Seconds, of one swing.
    float _idleRotationAngle = 5;      ///< Degrees either way.
    float _idleRotationFrequency = 1;  ///< Seconds, of one swing.
    Ease _idleEase = Ease::InOutCubic;

    Ref<INotificationProvider> _notificationProvider;
    std::optional<bool> _shown;
    std::optional<float> _restingHeight;
    Tween _notificationTween, _idleTween;
};

}  // namespace Kestrane
