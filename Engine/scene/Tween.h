// Tweens change values over time, and double as timers:
//
//     _pop = Tween::Scale(_icon, 0, 1, 0.5f).SetEase(Ease::OutBack).OnComplete([this] { Shine(); });
//     Tween::Value(this, 0, coins, 1, [this](int shown) { _label->SetText(Format("{0}", shown)); });
//     Tween::Delay(this, 2, [this] { Close(); }).SetUnscaled();
//     _intro = Tween::Sequence(this).Append(Tween::LocalMoveY(_card, 0, 0.3f)).Join(Tween::PunchScale(_card, 0.1f, 0.3f));
//     co_await _intro;
//
// A tween plays from the frame it is made in, keeps running on inactive objects, and ends with its owner. The shortcuts that move an
// object are owned by that object; when their callbacks use anything that may go sooner, add `LinkTo`.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/core/Curve.h"
#include "Engine/core/Ease.h"
#include "Engine/scene/Component.h"

namespace Kestrane {

struct TweenStep;

KESTRANE_ENUM(LoopType, Restart, Yoyo, Incremental);

/// The object that a shortcut moves: an object or one of its components, by reference, pointer or `Ref`. May be empty.
class TweenTarget {
public:
    TweenTarget(SceneObject* object) : _object(object) {}
    TweenTarget(SceneObject& object) : _object(&object) {}
    TweenTarget(const Component* component) : _object(component ? &component->Object() : nullptr) {}
    TweenTarget(const Component& component) : _object(&component.Object()) {}
    template <class T>
    TweenTarget(const Ref<T>& reference) : TweenTarget(reference.Get()) {}

    SceneObject* Get() const { return _object; }

private:
    SceneObject* _object;
};

/// A vector that may also be written as one number for all three axes.
struct PerAxis : Vec3 {
    PerAxis(Vec3 value) : Vec3(value) {}
    PerAxis(float all) : Vec3(all) {}
    PerAxis(float alongX, float alongY, float alongZ) : Vec3(alongX, alongY, alongZ) {}
};

namespace Detail {
template <class Result, class Value>
std::decay_t<Value> ValueTakenBy(std::function<Result(Value)>);
template <class Set>
using SetterValue = decltype(ValueTakenBy(std::function(std::declval<Set>())));
}  // namespace Detail

/// Names a tween or a sequence. It is a small value, and every call on one that is empty or has ended does nothing.
class Tween {
public:
    using Callback = std::function<void()>;
    using Applier = std::function<void(float progress)>;  ///< Progress is eased, so it may leave 0..1.
    using Starter = std::function<Applier()>;             ///< Runs when the step starts, to read its start values.

    Tween() = default;

    // Values. Durations are seconds; T is float, int, a vector, Quat or Color.

    /// The type that `set` takes decides whether this counts in whole numbers.
    template <class Set, class T = Detail::SetterValue<Set>>
    static Tween Value(Owner owner, std::type_identity_t<T> from, std::type_identity_t<T> to, float duration, Set set) {
        return To(
            std::move(owner), [from] { return from; }, std::move(set), to, duration);
    }
    /// From whatever `get` returns when the step starts.
    template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
    static Tween To(Owner owner, Get get, Set set, std::type_identity_t<T> to, float duration) {
        return Custom(std::move(owner), duration, [=]() -> Applier {
            return [from = T(get()), to, set](float progress) { set(progress == 1 ? to : Mix(from, to, progress)); };
        });
    }
    /// The same for a pair of accessors, owned by their object: `Tween::Property(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 0,
    /// 1)`.
    template <class Target, class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get, Target&>>>
    static Tween Property(Target* target, Get get, Set set, std::type_identity_t<T> to, float duration) {
        return To(
            target, [=] { return T((target->*get)()); }, [=](const T& value) { (target->*set)(value); }, to, duration);
    }
    static Tween Custom(Owner owner, float duration, Starter start);

    /// Calls back after that long; never on the frame that asked, even for zero.
    static Tween Delay(Owner owner, float seconds, Callback callback = nullptr);
    /// An empty timeline to `Append` to. Its clock drives its steps, so `SetUnscaled` belongs here and not on them.
    static Tween Sequence(Owner owner);

    // Shortcuts. Angles are Euler degrees. Forms without `from` start wherever the object is when the step starts.

    static Tween Move(TweenTarget target, Vec3 to, float duration);
    static Tween MoveY(TweenTarget target, float to, float duration);
    static Tween LocalMove(TweenTarget target, Vec3 to, float duration);
    static Tween LocalMove(TweenTarget target, Vec3 from, Vec3 to, float duration);
    static Tween LocalMoveBy(TweenTarget target, Vec3 offset, float duration);
    static Tween LocalMoveX(TweenTarget target, float to, float duration);
    static Tween LocalMoveY(TweenTarget target, float to, float duration);
    static Tween Scale(TweenTarget target, PerAxis to, float duration);
    static Tween Scale(TweenTarget target, PerAxis from, PerAxis to, float duration);
    static Tween Rotate(TweenTarget target, Vec3 to, float duration);                  ///< The short way round.
    static Tween LocalRotate(TweenTarget target, Vec3 to, float duration);             ///< The short way round.
    static Tween LocalRotate(TweenTarget target, Vec3 from, Vec3 to, float duration);  ///< Through the angles as given.
    static Tween LocalRotateBy(TweenTarget target, Vec3 degrees, float duration);      ///< May exceed a full turn.
    /// Arcs `height` above the straight way, `jumps` times.
    static Tween Jump(TweenTarget target, Vec3 to, float height, int jumps, float duration);
    static Tween LocalJump(TweenTarget target, Vec3 to, float height, int jumps, float duration);
    /// At an even pace along a Catmull-Rom curve through the world points, starting at the first.
    static Tween Path(TweenTarget target, std::vector<Vec3> points, float duration);

    // Punches swing out by `punch` and ring back to the local value they started from; `vibrato` is swings per second, and
    // `elasticity` (0..1) how far they swing to the other side. Shakes wander at random instead.

    static Tween PunchPosition(TweenTarget target, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    static Tween PunchRotation(TweenTarget target, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    static Tween PunchScale(TweenTarget target, PerAxis punch, float duration, int vibrato = 10, float elasticity = 1);
    static Tween ShakePosition(TweenTarget target, PerAxis strength, float duration, int vibrato = 10);
    static Tween ShakeRotation(TweenTarget target, PerAxis strength, float duration, int vibrato = 10);

    // Settings. Give them before the tween first plays and before it is put into a sequence.

    /// The default is `OutQuad`; for sequences, punches and shakes it is `Linear`.
    Tween SetEase(Ease ease, float overshoot = DefaultOvershoot) const;
    Tween SetEase(const Curve& curve) const;  ///< The tween then ends on curve(1). An empty curve changes nothing.
    Tween SetDelay(float seconds) const;      ///< Before the first loop only.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;  ///< -1 for ever. Each way of a yoyo counts as one.
    Tween SetUnscaled(bool unscaled = true) const;
    Tween SetSpeed(float factor) const;
    Tween From() const;               ///< Swaps the ends: runs from the given value to the one found at the start.
    Tween LinkTo(Owner owner) const;  ///< Also ends with that owner.

    // Each of these replaces an earlier callback of its kind.

    Tween OnStart(Callback callback) const;  ///< After the delay, before start values are read.
    Tween OnUpdate(Callback callback) const;
    Tween OnLoop(Callback callback) const;  ///< At the end of every loop.
    Tween OnComplete(Callback callback) const;
    /// Exactly once however the tween ends, completion included; but not when it ends because its owner has gone.
    Tween OnKill(Callback callback) const;
    /// The same for as long as `survivor` lives, so also when the tween's own owner has gone.
    Tween OnKill(Owner survivor, Callback callback) const;

    // Sequences. A step's own delay counts from the place it is put at.

    Tween Append(const Tween& step) const;  ///< After everything so far.
    Tween Join(const Tween& step) const;    ///< Together with the step appended last.
    Tween Insert(float at, const Tween& step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Callback callback) const;
    Tween InsertCallback(float at, Callback callback) const;

    // Control

    bool IsActive() const;   ///< Made and not yet ended.
    float Duration() const;  ///< Seconds, with the delay and all loops.
    void Kill() const;       ///< Ends it where it stands.
    void Complete() const;   ///< Jumps to its end, running the callbacks on the way, and ends it. An endless one is only ended.
    void Rewind() const;     ///< Puts the start values back and ends it.
    static void KillAll(const Owner& owner);
    static void CompleteAll(const Owner& owner);

    Until operator co_await() const;  ///< Until it has ended, one way or another.

private:
    explicit Tween(std::weak_ptr<TweenStep> step) : _step(std::move(step)) {}

    template <class T>
    static T Mix(const T& from, const T& to, float progress) {
        if constexpr (std::is_integral_v<T>) {
            return from + T(std::nearbyint((double(to) - double(from)) * progress));
        } else if constexpr (std::is_same_v<T, Quat>) {
            return glm::slerp(from, to, progress);
        } else {
            return LerpUnclamped(from, to, progress);
        }
    }
    static Tween Launch(Owner owner, float duration);
    std::shared_ptr<TweenStep> Live() const;
    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<TweenStep> _step;
};

}  // namespace Kestrane
