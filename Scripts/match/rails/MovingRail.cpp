/*
 * Stretches a rail to its length and moves a slider to and fro on it in physics steps. `Rebuild`
 * prepares the mesh, the slider's place and the motion curve; `FixedUpdate` then advances the time
 * into the current trip, reads the fraction travelled from the curve and turns it into a world
 * position. The riders are told the resulting velocity, so that they can follow the slider.
 */
#include "Scripts/match/rails/MovingRail.h"

#include "Scripts/match/fracture/ChunkGraphManager.h"

namespace Kestrane {
namespace {

/// Null, with an error, when the source is not made to be stretched.
std::shared_ptr<Mesh> Stretched(const Mesh& source, float length) {
    auto mesh = std::make_shared<Mesh>(source);
    mesh->name += "_Stretched";
    for (size_t i = 0; i < mesh->vertices.size(); ++i) {
        Vertex& vertex = mesh->vertices[i];
        const float x = vertex.position.x;
        if (!Approximately(x, 0)) {
            // With a length of 6, a vertex at x = 2 moves to 6 and gets v = 3, so the texture
            // repeats instead of stretching.
            vertex.position.x = Sign(x) * length;
            vertex.uv.y = vertex.position.x / x;
        } else if (!Approximately(vertex.uv.y, 0)) {
            Log::Error(fmt::format("Mesh {} vertex {} at X={} has UV.v={}, expected 0", source.name, i, x, vertex.uv.y));
            return nullptr;
        }
    }
    mesh->Finish();
    return mesh;
}

}  // namespace

void MovingRail::Describe(Fields& fields) {
    fields("railSource", _railSource)("rail", _rail)("railEnd", _railEnd)("length", _length);
    fields("slider", _slider)("sliderLength", _sliderLength)("normalizedPosition", _normalizedPosition);
    fields("animate", _animate)("direction", _direction)("sliderBody", _sliderBody);
    fields("speed", _speed)("turnWait", _turnWait)("rampTime", _rampTime);
}

void MovingRail::OnEnable() {
    Rebuild();
    // Inactive riders are collected too, since the list is not refreshed until the next enabling.
    const auto riders = _slider->GetComponentsInChildren<ChunkGraphManager>(Inactive::Include);
    _riders.assign(riders.begin(), riders.end());
}

void MovingRail::Rebuild() {
    StretchRail();
    PlaceSlider();
    BuildMotionCurve();
}

void MovingRail::StretchRail() {
    if (_railSource && _rail)
        if (const auto mesh = Stretched(*_railSource, _length)) _rail->SetMesh(mesh);
    if (_railEnd) _railEnd->SetLocalPosition({_length, _railEnd->LocalPosition().y, _railEnd->LocalPosition().z});
}

void MovingRail::BuildMotionCurve() {
    const float travel = _length - _sliderLength;
    if (travel <= 0)
        Log::Warning(
            fmt::format("Rail length {} must exceed slider length {} for the slider to move; it stays still", _length, _sliderLength));
    _motion = travel > 0 && _speed > 0 ? RailMotion(travel, _speed, _rampTime, _turnWait) : RailMotion();
    // The curve describes a trip from 0 to 1 whatever the direction: going back from position
    // 0.25, the trip is already at 0.75.
    _elapsed = _motion.TimeAtPosition(_direction > 0 ? _normalizedPosition : 1 - _normalizedPosition);
}

Vec3 MovingRail::SliderOffset() const {
    // The offset is to the slider's middle: length 10 and slider 2 give 1 to 9.
    return Axis::Right * (_sliderLength / 2 + _normalizedPosition * std::max(0.0f, _length - _sliderLength));
}

void MovingRail::PlaceSlider() {
    // Setting both targets keeps this jump from reaching the riders as velocity.
    _lastSliderTarget = _sliderTarget = Object().TransformPoint(SliderOffset());
    _slider->SetPosition(_sliderTarget);
}

void MovingRail::FixedUpdate() {
    if (_animate && _motion.HalfTime() > 0 && _timeScale != 0) Advance();
    // Also runs while the slider rests: the targets are then equal, and riders get zero instead of
    // their last velocity.
    const Vec3 velocity = (_sliderTarget - std::exchange(_lastSliderTarget, _sliderTarget)) / Time::FixedDelta;
    for (const auto& rider : _riders)
        if (rider) rider->SetCarrierVelocity(velocity);
}

void MovingRail::Advance() {
    _elapsed += Time::FixedDelta * _timeScale;
    // Ends only because `FixedUpdate` has checked that the half time is above zero. Time left over
    // goes into the next trip.
    while (_elapsed >= _motion.HalfTime()) {
        _direction = -_direction;
        _elapsed -= _motion.HalfTime();
        DirectionChanged(_direction);
    }
    const float travelled = _motion.PositionAt(_elapsed);
    _normalizedPosition = _direction > 0 ? travelled : 1 - travelled;
    _sliderTarget = Object().TransformPoint(SliderOffset());
    _sliderBody->MovePosition(_sliderTarget);
}

}  // namespace Kestrane
