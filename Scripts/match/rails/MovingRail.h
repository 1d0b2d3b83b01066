#pragma once

#include "Engine/physics/Rigidbody.h"
#include "Engine/render/MeshRenderer.h"
#include "Scripts/match/rails/RailMotion.h"

namespace Kestrane {

class ChunkGraphManager;

/// A track along its object's x axis, and a slider that shuttles along it carrying cover.
class MovingRail : public Component {
public:
    Event<int> DirectionChanged;  ///< The new direction, at each end.

    void Describe(Fields& fields) override;

    /// Anything below 1 stops the rail altogether.
    void SetTimeScale(float value) { _timeScale = value < 1 ? 0 : value; }
    /// Stretches the track, places the slider and plans its motion anew.
    void Rebuild();

    SceneObject& Slider() const { return *_slider; }
    int CurrentDirection() const { return _direction; }
    float CycleTime() const { return 2 * _motion.HalfTime(); }  ///< Seconds there and back.
    float Elapsed() const { return _elapsed; }                  ///< Seconds into this trip.
    float NormalizedPosition() const { return _normalizedPosition; }

    /// Ahead of its riders, so that they are anchored where the slider starts.
    int ExecutionOrder() const override { return -40; }

private:
    void OnEnable() override;
    void FixedUpdate() override;

    void StretchRail();
    void BuildMotionCurve();
    void Advance();
    Vec3 SliderOffset() const;
    void PlaceSlider();

    Asset<Mesh> _railSource;  ///< Its vertices lie at x = 0, with v = 0, or at its far end.
    Ref<MeshRenderer> _rail;
    Ref<SceneObject> _railEnd;
    float _length = 1;  ///< Metres.

    Ref<SceneObject> _slider;
    float _sliderLength = 0;  ///< Metres.
    float _normalizedPosition = 0.5f;

    bool _animate = false;
    int _direction = 1;
    Ref<Rigidbody> _sliderBody;
    float _speed = 1;     ///< Metres per second; at zero or less the slider stays still.
    float _turnWait = 0;  ///< Seconds of rest at each end.
    float _rampTime = 0;  ///< Seconds to speed up, and to slow down.

    RailMotion _motion;
    float _elapsed = 0;
    float _timeScale = 1;
    std::vector<Ref<ChunkGraphManager>> _riders;
    Vec3 _sliderTarget{0}, _lastSliderTarget{0};  ///< In the world, for this physics step and the last.
};

}  // namespace Kestrane
