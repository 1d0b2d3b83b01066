// Routines are coroutines that spread work over frames:
//
//     Routine Blink() {
//         co_await Seconds{0.5f};
//         co_await FadeOut();  // another routine
//     }
//     _blinking = StartRoutine(Blink());
//
// Take parameters by value, since references dangle after the first wait, and never make a capturing lambda a routine.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "Engine/core/Ref.h"

namespace Kestrane {

namespace Detail {

struct RoutineRun;

/// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { Frame, EndOfFrame, PhysicsStep, ScaledTime, RealTime, Condition };

    Kind kind = Kind::Frame;
    double seconds = 0;
    const std::function<bool()>* condition = nullptr;  ///< Lives in the suspended coroutine.
};

void SuspendRoutine(const RoutineWait& wait);

template <RoutineWait::Kind kind>
struct Awaiter {
    Awaiter() = default;
    explicit Awaiter(double seconds) : _seconds(seconds) {}

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<>) const { SuspendRoutine({kind, _seconds}); }
    void await_resume() const {}

private:
    double _seconds = 0;
};

}  // namespace Detail

using NextFrame = Detail::Awaiter<Detail::RoutineWait::Kind::Frame>;
using EndOfFrame = Detail::Awaiter<Detail::RoutineWait::Kind::EndOfFrame>;  ///< After this frame is drawn.
using NextPhysicsStep = Detail::Awaiter<Detail::RoutineWait::Kind::PhysicsStep>;
using Seconds = Detail::Awaiter<Detail::RoutineWait::Kind::ScaledTime>;  ///< At least until the next frame.
using RealSeconds = Detail::Awaiter<Detail::RoutineWait::Kind::RealTime>;

/// Waits until a condition holds, testing it at once and then every frame. Capture by reference: the routine's locals stay alive,
/// and GCC 12 destroys by-value captures twice inside a co_await expression.
class Until {
public:
    explicit Until(std::function<bool()> condition) : _condition(std::move(condition)) {}

    bool await_ready() const { return _condition(); }
    void await_suspend(std::coroutine_handle<>) const { Detail::SuspendRoutine({Detail::RoutineWait::Kind::Condition, 0, &_condition}); }
    void await_resume() const {}

private:
    std::function<bool()> _condition;
};

/// The return type of a routine. It does nothing until it is started or awaited.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
    ~Routine() {
        if (_coroutine) _coroutine.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const;  ///< Passes a nested routine's exception on to its caller.

private:
    friend struct Detail::RoutineRun;

    explicit Routine(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

    std::coroutine_handle<promise_type> _coroutine;
};

/// Names a started routine. Harmless when it is empty or the routine has ended; can be awaited.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<Detail::RoutineRun> run) : _run(std::move(run)) {}

    bool IsRunning() const;
    /// Runs the routine's destructors. From inside itself, the routine goes on to its next wait and ends there.
    void Stop() const;
    Until operator co_await() const;

private:
    Ref<Detail::RoutineRun> _run;
};

/// Runs a routine at once, up to its first wait, for an owner that is no component (those have their own `StartRoutine`).
RoutineHandle StartRoutine(Owner owner, Routine routine);
void StopRoutines(const Owner& owner);

namespace Detail {
/// Resumes the routines that are due at one of the three points of a frame.
enum class RoutinePass { Update, PhysicsStep, EndOfFrame };
void ResumeRoutines(RoutinePass pass);
void StopEveryRoutine();
int RoutineCount();  ///< Started and not yet swept away.
}  // namespace Detail

}  // namespace Kestrane
