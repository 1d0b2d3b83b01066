// A source sends a wave from a point; listeners on its channel react when it reaches them, the less the further away they are.
#pragma once

#include "Engine/core/Curve.h"
#include "Engine/scene/Component.h"

namespace Kestrane {

class ShockWaveListener;
class ShockWaveSource;

struct ShockWaveSourcePreset : DataAsset {
    int chanel = 0;
    float sourceMultiplier = 1;
    float spreadSpeed = 100;  ///< Metres a second; 0 or less arrives everywhere at once.
    float maxRadius = 100;    ///< Metres; 0 or less reaches everywhere, at once and at the strength of the centre.
    Curve impactCurve;        ///< Strength from the source (0) to the radius (1).
    Vec3 sourcePosition{0};   ///< Of the latest wave sent with this preset.

    void Describe(Fields& fields) override;
    float StrengthAt(float distance) const { return impactCurve.Evaluate(maxRadius > 0 ? distance / maxRadius : 0); }
};

struct ShockWaveImpactPreset : DataAsset {
    int chanel = 0;
    float impactMultiplier = 1;

    void Describe(Fields& fields) override { fields("chanel", chanel)("impactMultiplier", impactMultiplier); }
};

/// Connects its sources and listeners, on its first frame.
class ShockWaveController : public Component {
public:
    Event<Asset<ShockWaveSourcePreset>> OnShockEvent;

    void Describe(Fields& fields) override;
    void InvokeShockWave(Asset<ShockWaveSourcePreset> shockWavePreset) { OnShockEvent(std::move(shockWavePreset)); }

private:
    void OnFirstFrame() override;

    std::vector<Ref<ShockWaveSource>> _shockWaveSources;
    std::vector<Ref<ShockWaveListener>> _shockWaveListeners;
};

class ShockWaveSource : public Component {
public:
    void Describe(Fields& fields) override { fields("defaultSWSourcePreset", _defaultSWSourcePreset); }
    void DescribeActions(Actions& actions) override;

    void Init(ShockWaveController& controller) { _shockWaveController = &controller; }
    void InvokeShock() { InvokeShock(_defaultSWSourcePreset); }
    void InvokeShock(Vec3 sourcePosition) { InvokeShock(_defaultSWSourcePreset, sourcePosition); }
    void InvokeShock(const Asset<ShockWaveSourcePreset>& preset) { InvokeShock(preset, Object().Position()); }
    void InvokeShock(const Asset<ShockWaveSourcePreset>& preset, Vec3 sourcePosition);

private:
    void OnCreate() override { _defaultSWSourcePreset->sourcePosition = Object().Position(); }

    Asset<ShockWaveSourcePreset> _defaultSWSourcePreset;
    Ref<ShockWaveController> _shockWaveController;
};

class ShockWaveListener : public Component {
public:
    bool IsActive = true;

    void Describe(Fields& fields) override { fields("swImpactPreset", _swImpactPreset)("IsActive", IsActive); }
    void Init(ShockWaveController& controller) { controller.OnShockEvent.Subscribe(this, &ShockWaveListener::Receive); }

protected:
    virtual void ShockImpact(const ShockWaveSourcePreset& wave, float distance) = 0;
    /// The wave's full force on a point: along `direction` or, when that is zero, away from the source.
    Vec3 Push(const ShockWaveSourcePreset& wave, float distance, Vec3 direction, Vec3 point) const;

private:
    void Receive(const Asset<ShockWaveSourcePreset>& wave);
    Routine DelayedImpact(Asset<ShockWaveSourcePreset> wave, float distance);

    Asset<ShockWaveImpactPreset> _swImpactPreset = std::make_shared<ShockWaveImpactPreset>();
};

}  // namespace Kestrane
