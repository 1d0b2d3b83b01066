#pragma once

#include "Scripts/foundation/types/CurrencyType.h"
#include "Scripts/match/ports/MetaGame.h"

namespace Kestrane {

class IWeeklyMissionProgress;
class RectTransform;
class ResourceUIAnimator;

struct ArenaRewardScaleData : DataAsset {
    std::vector<int> arenaRewardScale;  ///< By arena.

    void Describe(Fields& fields) override { fields("arenaRewardScale", arenaRewardScale); }
    int FindArenaScale(int arena) const {
        return arenaRewardScale.empty() ? 1 : arenaRewardScale[Clamp(arena, 0, int(arenaRewardScale.size()) - 1)];
    }
};

/// The stored balance of money or of gems. Prices are checked against `Value`; labels show `DisplayValue`, which leaves out what is
/// still flying to them.
class Currency : public Component, public IMoney {
public:
    Event<int, bool> OnValueChanged, OnDisplayValueChanged;  ///< The amount, and whether to animate.

    void Describe(Fields& fields) override;
    void Inject(Container& services) override { services.Optional(_weeklyMissions); }
    int ExecutionOrder() const override { return -50; }

    int Value() const { return _value; }
    int DisplayValue() const { return std::max(SaturateToInt(double(_value) - _heldDisplayAmount), 0); }
    int FindArenaScale(int arena) const override { return _arenaRewardScale ? _arenaRewardScale->FindArenaScale(arena) : 1; }

    void SetValue(int value, bool animated);
    void Add(int value, const std::string& source) override;
    void AddForRewardAnimation(int value, const std::string& source) override;
    void ReleaseDisplay(int value, bool animated);
    /// Releases `value` exactly once: when the first icon lands, or however else the flight ends.
    Tween PlayRewardAnimation(Vec2 screenPosition, int value, SceneObject* customTarget = nullptr) override;
    /// Flies the icons first, and adds only when they arrive.
    Tween AddAnimated(Vec2 screenPosition, int value, const std::string& source, Tween::Callback onApplied = nullptr,
                      SceneObject* customTarget = nullptr);

    /// Where its flying rewards aim unless a flight names its own target: the icon of the label shown last that is still on
    /// screen; null leaves it to the animator's own target.
    RectTransform* IconRectTransform() const;
    /// A label that comes on screen lends its icon; it takes it back when it goes, and the label shown before it aims again.
    void SetIconRectTransform(Ref<RectTransform> icon);
    void ReleaseIconRectTransform(const RectTransform* icon);

private:
    void OnCreate() override;
    SceneObject* FlightTarget(SceneObject* customTarget) const;

    Ref<ResourceUIAnimator> _uiAnimator;
    std::string _saveKey;
    CurrencyType _currencyType = CurrencyType::Money;
    Asset<ArenaRewardScaleData> _arenaRewardScale;
    Ref<IWeeklyMissionProgress> _weeklyMissions;
    int _value = 0, _heldDisplayAmount = 0;
    std::vector<Ref<RectTransform>> _icons;  ///< In the order their labels came on screen.
};

}  // namespace Kestrane
