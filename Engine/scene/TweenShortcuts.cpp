/*
 * Turns the motion shortcuts into tweens on a property of one object. A `Channel` names a vector
 * property; some helpers interpolate it towards a target, while `Drive` gives a shape function the
 * value found at the start and the progress, as arcs, punches, shakes and paths need. Turns to a
 * given rotation skip the channels and blend quaternions through `Property`. The object owns the
 * tween in each case, so the lambdas keep a plain pointer to it.
 */
#include "Engine/core/Random.h"
#include "Engine/scene/Tween.h"

namespace Kestrane {
namespace {

/// One of an object's vector properties.
struct Channel {
    Vec3 (SceneObject::*get)() const;
    void (SceneObject::*set)(Vec3);
};
constexpr Channel WorldPosition{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Channel LocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Channel LocalEuler{&SceneObject::LocalEuler, &SceneObject::SetLocalEuler};
constexpr Channel LocalScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};

/// Sets the channel to `shape(start, progress)`, `start` being its value when the step starts.
template <class Shape>
Tween Drive(TweenTarget target, Channel channel, float duration, Shape shape) {
    SceneObject* object = target.Get();
    // The getter runs inside the starter, so the start value is read after any delay and then
    // stays fixed for all loops.
    return Tween::Custom(object, duration, [=]() -> Tween::Applier {
        return [=, start = (object->*channel.get)()](float progress) { (object->*channel.set)(shape(start, progress)); };
    });
}

Tween Towards(TweenTarget target, Channel channel, Vec3 to, float duration) {
    return Tween::Property(target.Get(), channel.get, channel.set, to, duration);
}

Tween Between(TweenTarget target, Channel channel, Vec3 from, Vec3 to, float duration) {
    return Tween::Value(target.Get(), from, to, duration, [object = target.Get(), channel](Vec3 value) { (object->*channel.set)(value); });
}

/// Leaves the other two axes to whatever else moves them.
Tween AlongAxis(TweenTarget target, Channel channel, int axis, float to, float duration) {
    SceneObject* object = target.Get();
    const auto set = [=](float value) {
        // Read afresh on every update, so a tween on another axis can run alongside without being
        // overwritten.
        Vec3 vector = (object->*channel.get)();
        vector[axis] = value;
        (object->*channel.set)(vector);
    };
    return Tween::To(
        object, [=] { return (object->*channel.get)()[axis]; }, set, to, duration);
}

Tween Arc(TweenTarget target, Channel channel, Vec3 to, float height, int jumps, float duration) {
    const auto shape = [=](Vec3 start, float t) {
        // Each jump is a parabola over its share of the way. With 2 jumps, t = 0.25 gives phase
        // 0.5 and 4 * 0.5 * 0.5 = 1, the full height; t = 0.5 gives phase 0, back on the straight
        // way. The clamp keeps an overshooting ease from starting another jump.
        const float phase = Fraction(Clamp01(t) * float(jumps));
        return t == 1 ? to : LerpUnclamped(start, to, t) + Axis::Up * (4 * height * phase * (1 - phase));
    };
    return Drive(target, channel, duration, shape).SetEase(Ease::Linear);
}

Tween Punch(TweenTarget target, Channel channel, Vec3 punch, float duration, int vibrato, float elasticity) {
    // A swing is half a sine wave, and a whole number of them ends at zero. Vibrato 10 over 0.5 s
    // gives 5 - 1 = 4 swings; the minimum of one keeps the divisions below valid.
    const float swings = std::max(1.0f, std::floor(float(vibrato) * duration) - 1);
    // With 4 swings the first peak is at t = 0.125, when 0.875 of the time is left. Dividing by
    // that lets the first swing reach the whole punch; the next, at t = 0.375, reaches 0.625 /
    // 0.875 = 0.71 of it.
    const float fadeAtFirstPeak = 1 - 0.5f / swings;
    const auto shape = [=](Vec3 start, float t) {
        const float swing = std::sin(Pi * swings * t) * std::min(1.0f, (1 - t) / fadeAtFirstPeak);
        // Elasticity scales only the swings to the far side; at 0 the object rests at its start
        // value during them.
        return start + punch * (swing < 0 ? swing * Clamp01(elasticity) : swing);
    };
    return Drive(target, channel, duration, shape).SetEase(Ease::Linear);
}

Tween Shake(TweenTarget target, Channel channel, Vec3 strength, float duration, int vibrato) {
    RandomStream random(uint64_t(Time::Frame()));  // Its own stream: a look must not change the game's draws.
    // The first and last stops stay zero, so the shake leaves from and returns to the start value.
    // Vibrato 10 over 0.5 s gives 6 stops, the inner four scaled by 1, 0.8, 0.6 and 0.4. They are
    // drawn when the tween is made, so each loop repeats the same wander.
    std::vector<Vec3> stops(size_t(std::max(2, int(float(vibrato) * duration))) + 1, Vec3(0));
    const float last = float(stops.size() - 1);
    for (size_t i = 1; i + 1 < stops.size(); ++i) stops[i] = random.OnUnitSphere() * strength * (1 - float(i - 1) / last);

    const auto shape = [stops, last](Vec3 start, float t) {
        const float place = Clamp01(t) * last;
        // At t = 1 `place` equals the last index; the limit keeps `index + 1` inside the list.
        const size_t index = std::min(size_t(place), stops.size() - 2);
        return start + Lerp(stops[index], stops[index + 1], SmoothStep(place - float(index)));
    };
    return Drive(target, channel, duration, shape).SetEase(Ease::Linear);
}

/// A Catmull-Rom curve flattened into short straight pieces, so that it can be walked by distance.
class SmoothPath {
public:
    // Needs at least one point. The end points stand in for missing neighbours, and given points
    // are added unchanged, so the path passes through each. `_distances` holds the length walked
    // up to the point of the same index.
    explicit SmoothPath(const std::vector<Vec3>& points) : _points{points.front()}, _distances{0} {
        constexpr int PiecesPerSegment = 16;
        const auto at = [&](int i) { return points[Clamp(i, 0, int(points.size()) - 1)]; };
        for (int i = 0; i + 1 < int(points.size()); ++i) {
            for (int piece = 1; piece < PiecesPerSegment; ++piece) {
                Add(Spline(at(i - 1), at(i), at(i + 1), at(i + 2), float(piece) / PiecesPerSegment));
            }
            Add(at(i + 1));
        }
    }

    Vec3 At(float progress) const {
        const float distance = Clamp01(progress) * _distances.back();
        // The first distance is 0, so `next` is at least 1. Looking strictly beyond `distance`
        // skips pieces of no length, which repeated points produce. For distances 0, 2, 6 and
        // progress 0.5, the target 3 lies a quarter of the way from 2 to 6.
        const size_t next = size_t(std::ranges::upper_bound(_distances, distance) - _distances.begin());
        if (next == _points.size()) return _points.back();
        return Lerp(_points[next - 1], _points[next], InverseLerp(_distances[next - 1], _distances[next], distance));
    }

private:
    // Gives b at t = 0 and c at t = 1; a and d only bend the curve between them.
    static Vec3 Spline(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
        return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
    }
    void Add(Vec3 point) {
        _distances.push_back(_distances.back() + glm::distance(_points.back(), point));
        _points.push_back(point);
    }

    std::vector<Vec3> _points;
    std::vector<float> _distances;
};

}  // namespace

Tween Tween::Move(TweenTarget target, Vec3 to, float duration) { return Towards(target, WorldPosition, to, duration); }
Tween Tween::MoveY(TweenTarget target, float to, float duration) { return AlongAxis(target, WorldPosition, 1, to, duration); }
Tween Tween::LocalMove(TweenTarget target, Vec3 to, float duration) { return Towards(target, LocalPosition, to, duration); }
Tween Tween::LocalMove(TweenTarget target, Vec3 from, Vec3 to, float duration) {
    return Between(target, LocalPosition, from, to, duration);
}
Tween Tween::LocalMoveX(TweenTarget target, float to, float duration) { return AlongAxis(target, LocalPosition, 0, to, duration); }
Tween Tween::LocalMoveY(TweenTarget target, float to, float duration) { return AlongAxis(target, LocalPosition, 1, to, duration); }

// Progress is not clamped, so incremental loops go on adding: the second starts one whole offset
// further.
Tween Tween::LocalMoveBy(TweenTarget target, Vec3 offset, float duration) {
    return Drive(target, LocalPosition, duration, [offset](Vec3 start, float t) { return start + offset * t; });
}

Tween Tween::Scale(TweenTarget target, PerAxis to, float duration) { return Towards(target, LocalScale, to, duration); }
Tween Tween::Scale(TweenTarget target, PerAxis from, PerAxis to, float duration) { return Between(target, LocalScale, from, to, duration); }

Tween Tween::Rotate(TweenTarget target, Vec3 to, float duration) {
    return Property(target.Get(), &SceneObject::Rotation, &SceneObject::SetRotation, Euler(to), duration);
}

Tween Tween::LocalRotate(TweenTarget target, Vec3 to, float duration) {
    return Property(target.Get(), &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, Euler(to), duration);
}

// Blends the angles as numbers and not as quaternions, so 0 to 360 is a full turn instead of none.
Tween Tween::LocalRotate(TweenTarget target, Vec3 from, Vec3 to, float duration) { return Between(target, LocalEuler, from, to, duration); }

Tween Tween::LocalRotateBy(TweenTarget target, Vec3 degrees, float duration) {
    return Drive(target, LocalEuler, duration, [degrees](Vec3 start, float t) { return start + degrees * t; });
}

Tween Tween::Jump(TweenTarget target, Vec3 to, float height, int jumps, float duration) {
    return Arc(target, WorldPosition, to, height, jumps, duration);
}

Tween Tween::LocalJump(TweenTarget target, Vec3 to, float height, int jumps, float duration) {
    return Arc(target, LocalPosition, to, height, jumps, duration);
}

// Without points an empty tween comes back, as `SmoothPath` needs one. The start value is ignored:
// the object jumps to the first point when the step starts.
Tween Tween::Path(TweenTarget target, std::vector<Vec3> points, float duration) {
    if (points.empty()) return {};
    return Drive(target, WorldPosition, duration, [path = SmoothPath(points)](Vec3, float t) { return path.At(t); });
}

Tween Tween::PunchPosition(TweenTarget target, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Punch(target, LocalPosition, punch, duration, vibrato, elasticity);
}

Tween Tween::PunchRotation(TweenTarget target, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Punch(target, LocalEuler, punch, duration, vibrato, elasticity);
}

Tween Tween::PunchScale(TweenTarget target, PerAxis punch, float duration, int vibrato, float elasticity) {
    return Punch(target, LocalScale, punch, duration, vibrato, elasticity);
}

Tween Tween::ShakePosition(TweenTarget target, PerAxis strength, float duration, int vibrato) {
    return Shake(target, LocalPosition, strength, duration, vibrato);
}

Tween Tween::ShakeRotation(TweenTarget target, PerAxis strength, float duration, int vibrato) {
    return Shake(target, LocalEuler, strength, duration, vibrato);
}

}  // namespace Kestrane
