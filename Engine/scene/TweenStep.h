// The machinery behind `Tween`. Game code includes Tween.h.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/scene/Tween.h"

namespace Kestrane {

/// One stretch of a timeline: a changing value, a wait, or a sequence of further steps. Whoever plays it (the `TweenPlayer`, or
/// the sequence it was put into) tells it the time, and it brings itself there from wherever it stands.
struct TweenStep {
    struct Child {
        float at;  ///< Seconds into the sequence.
        std::shared_ptr<TweenStep> step;
    };

    std::vector<Owner> owners;  ///< It ends with the first of them that goes.
    float duration = 0;         ///< Seconds, of one loop.
    float delay = 0;            ///< Seconds before the first loop.
    int loops = 1;              ///< Negative for ever.
    LoopType loopType = LoopType::Restart;
    float speed = 1;
    bool unscaled = false;
    std::function<float(float)> ease;  ///< Linear when empty.

    Tween::Starter start;
    Tween::Callback onStart, onUpdate, onLoop, onComplete, onKill;
    Owner onKillOwner;

    std::vector<Child> children;  ///< In order of `at`.
    float lastAppendAt = 0;       ///< Where a joined step starts.
    bool nested = false;
    bool reversed = false;  ///< Runs from its target to its start value.

    double clock = 0;  ///< Seconds played, the delay included; kept for top-level steps only.
    int64_t bornFrame = 0;
    bool killed = false;

    bool OwnersAlive() const;
    double Length() const;  ///< Seconds, with the delay and all loops; infinite for an endless step.
    bool IsFinished() const { return _position >= 0 && _position >= Length() - delay; }

    /// Moves to `time` seconds after the step was scheduled. Callbacks fire only on the way forward.
    void Seek(double time);
    /// Shows the start values again, and will run its callbacks anew.
    void Reset();
    void Kill();

private:
    bool Stopped() { return killed || (!OwnersAlive() && (Kill(), true)); }
    void Call(const Tween::Callback& callback);
    void Begin();
    void FinishLoop();
    void Show(int loop, double secondsIntoLoop);
    void SeekChildren(double time);

    Tween::Applier _apply;
    bool _begun = false;
    double _position = -1;  ///< Seconds since the delay ended; negative before that.
    double _childTime = 0;
    int _loopsDone = 0;
};

/// Plays every tween that is not inside a sequence.
class TweenPlayer : public Tracked {
public:
    TweenPlayer();

    void Add(std::shared_ptr<TweenStep> step) { _steps.push_back(std::move(step)); }
    std::vector<std::shared_ptr<TweenStep>> OwnedBy(const Owner& owner) const;
    int Count() const { return int(_steps.size()); }  ///< Playing or waiting to be swept.

private:
    void Update();

    std::vector<std::shared_ptr<TweenStep>> _steps;
};

}  // namespace Kestrane
