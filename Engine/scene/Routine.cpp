/*
 * Runs coroutines over frames. StartRoutine runs a routine to its first wait, and ResumeRoutines
 * continues it in a pass where that wait is due. Awaiters only record their wait in the
 * scheduler's current run; the loop in Resume sees it and returns. A stopped run gives up its
 * coroutine first and leaves the list later, in the sweep that ends ResumeRoutines.
 */
#include "Engine/scene/Routine.h"

#include <optional>

#include "Engine/core/Log.h"
#include "Engine/core/Time.h"

namespace Kestrane {

using Detail::RoutinePass;
using Detail::RoutineRun;
using WaitKind = Detail::RoutineWait::Kind;

namespace {

constexpr double TimeTolerance = 1e-5;  // Sixty frames of 1/60 s make a second.

struct Scheduler {
    std::vector<std::unique_ptr<RoutineRun>> runs;
    // The run being resumed, through which awaiters find where to record their wait.
    RoutineRun* current = nullptr;
};

}  // namespace

/// One started routine with the routines nested in it.
struct Detail::RoutineRun : Tracked {
    Owner owner;
    std::optional<Routine> root;
    // Innermost routine last. The handles own nothing; destroying the root's frame also destroys
    // the routines held in it.
    std::vector<std::coroutine_handle<>> stack;
    RoutineWait wait;
    int64_t waitFrame = 0;
    bool waiting = false, executing = false, stopped = false;

    RoutineRun(Owner runOwner, Routine routine) : owner(std::move(runOwner)), root(std::move(routine)) { Push(*root); }

    bool IsLive() const { return !stopped && owner.IsAlive(); }
    void Push(const Routine& routine) { stack.push_back(routine._coroutine); }

    void Stop() {
        stopped = true;
        // A running coroutine must not be destroyed. The flag ends the loop in Resume, which then
        // calls Stop again.
        if (executing) return;
        const std::optional<Routine> ending = std::move(root);  // Its destructors may come back here.
        root.reset();
    }

    void Resume() {
        // A routine may start another one, so the outer run is put back afterwards.
        RoutineRun* const outer = std::exchange(AppOwned<Scheduler>().current, this);
        executing = true;
        waiting = false;
        // Awaiting a nested routine pushes it and returns here, and the next turn resumes it. When
        // it is done it is popped and its caller goes on in the same frame.
        while (!waiting && !stack.empty() && IsLive()) {
            const std::coroutine_handle<> innermost = stack.back();
            innermost.resume();
            if (innermost.done()) stack.pop_back();
        }
        executing = false;
        AppOwned<Scheduler>().current = outer;
        // Nobody awaits the root, so its exception is raised here, before Stop discards the
        // coroutine.
        if (stack.empty()) Guarded([&] { root->await_resume(); });
        if (stack.empty() || !IsLive()) Stop();
    }

    bool IsDue(RoutinePass pass) {
        if (wait.kind == WaitKind::EndOfFrame) return pass == RoutinePass::EndOfFrame;
        if (wait.kind == WaitKind::PhysicsStep) return pass == RoutinePass::PhysicsStep;
        // The frame in which a wait began does not count.
        if (pass != RoutinePass::Update || waitFrame == Time::Frame()) return false;
        if (wait.kind == WaitKind::Condition) return ConditionHolds();
        // This counts down as it tests, so it must run once a frame. A wait of 0.05 s at 0.02 s a
        // frame leaves 0.03, 0.01, then -0.01, and is due on the third.
        wait.seconds -= wait.kind == WaitKind::RealTime ? Time::UnscaledDelta() : Time::Delta();
        return wait.kind == WaitKind::Frame || wait.seconds <= TimeTolerance;
    }

    /// A condition that throws ends its routine, as an exception in the body would.
    bool ConditionHolds() {
        std::optional<bool> holds;
        // The condition lives in the coroutine, so a Stop from inside it must only set the flag.
        executing = true;
        Guarded([&] { holds = (*wait.condition)(); });
        executing = false;
        if (!holds) stopped = true;
        return holds.value_or(false);
    }
};

void Detail::SuspendRoutine(const RoutineWait& wait) {
    RoutineRun& run = *AppOwned<Scheduler>().current;
    run.wait = wait;
    run.waitFrame = Time::Frame();
    run.waiting = true;
}

void Routine::await_suspend(std::coroutine_handle<>) const { AppOwned<Scheduler>().current->Push(*this); }

void Routine::await_resume() const {
    if (_coroutine.promise().exception) std::rethrow_exception(_coroutine.promise().exception);
}

bool RoutineHandle::IsRunning() const { return _run && _run->IsLive(); }

void RoutineHandle::Stop() const {
    if (_run) _run->Stop();
}

Until RoutineHandle::operator co_await() const {
    return Until([handle = *this] { return !handle.IsRunning(); });
}

RoutineHandle StartRoutine(Owner owner, Routine routine) {
    RoutineRun& run = *AppOwned<Scheduler>().runs.emplace_back(std::make_unique<RoutineRun>(std::move(owner), std::move(routine)));
    run.Resume();
    return RoutineHandle(&run);
}

void StopRoutines(const Owner& owner) {
    const auto& runs = AppOwned<Scheduler>().runs;
    // The count is taken first, so routines started by the destructors that run here are left
    // alone.
    for (size_t i = 0, count = runs.size(); i < count; ++i) {
        if (runs[i]->owner == owner) runs[i]->Stop();
    }
}

void Detail::ResumeRoutines(RoutinePass pass) {
    auto& runs = AppOwned<Scheduler>().runs;
    // Routines started during this pass lie beyond count and wait for a later one.
    for (size_t i = 0, count = runs.size(); i < count; ++i) {
        RoutineRun& run = *runs[i];
        if (run.IsLive() && run.IsDue(pass)) run.Resume();
        if (!run.IsLive()) run.Stop();
    }
    std::erase_if(runs, [](const auto& run) { return !run->root; });
}

int Detail::RoutineCount() { return int(AppOwned<Scheduler>().runs.size()); }

void Detail::StopEveryRoutine() {
    const auto& runs = AppOwned<Scheduler>().runs;
    // Here the size is read anew each turn, so routines started while others are being stopped are
    // stopped too.
    for (size_t i = 0; i < runs.size(); ++i) runs[i]->Stop();
}

}  // namespace Kestrane
