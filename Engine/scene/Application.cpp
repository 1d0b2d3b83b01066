/*
 * Runs the game frame by frame: the clock advances first, then come first frames, fixed steps,
 * updates, routines and late updates, with phase events raised between them for whatever listens.
 * What was destroyed along the way is cleared before the cameras' phase and again after the
 * end-of-frame routines.
 */
#include "Engine/scene/Application.h"

#include "Engine/scene/LifeCycle.h"
#include "Engine/scene/Scenes.h"

namespace Kestrane {
namespace {

// Sized by `Phase::Present`, so that has to stay the highest phase.
struct PhaseEvents {
    std::array<Event<>, size_t(Phase::Present) + 1> events;
};

void Raise(std::initializer_list<Phase> phases) {
    for (const Phase phase : phases) OnPhase(phase)();
}

}  // namespace

Event<>& OnPhase(Phase phase) { return AppOwned<PhaseEvents>().events[size_t(phase)]; }

Application::~Application() { Stop(); }

void Application::Start(const std::string& firstScene) {
    GetRegistry()._beforeFirstScene();
    Scenes::Load(firstScene);
}

void Application::Stop() {
    // Newest first, so that the persistent objects made at start-up are still there for the scenes' last words.
    while (Scenes::World().ChildCount() > 0) {
        // The children are looked up anew each round, so a container made during destruction goes
        // too.
        Scenes::World().Children().back()->Destroy();
        LifeCycle::DestroyPending();
    }
    Detail::StopEveryRoutine();
}

void Application::RunFrame(double realSeconds) {
    AdvanceTime(realSeconds);
    Raise({Phase::Begin});
    LifeCycle::RunFirstFrames();
    Raise({Phase::Input});
    RunFixedSteps();
    Raise({Phase::BeforeUpdate});
    LifeCycle::RunUpdates();
    Raise({Phase::Update});
    Detail::ResumeRoutines(Detail::RoutinePass::Update);
    Raise({Phase::Tweens, Phase::Animation});
    LifeCycle::RunLateUpdates();
    Raise({Phase::LateUpdate});
    LifeCycle::DestroyPending();
    Raise({Phase::Cameras, Phase::Effects, Phase::Layout, Phase::Draw});
    Detail::ResumeRoutines(Detail::RoutinePass::EndOfFrame);
    LifeCycle::DestroyPending();
    Raise({Phase::Commit, Phase::Present});
}

void Application::AdvanceTime(double realSeconds) {
    Time::State& time = Time::Get();
    // After a long stall the game's clocks move by `MaxDelta` at most, which also limits the fixed
    // steps to catch up on; `realNow` takes the full time.
    time.unscaledDelta = std::min(float(realSeconds), Time::MaxDelta);
    time.delta = time.unscaledDelta * time.scale;
    time.realNow += realSeconds;
    time.unscaledNow += time.unscaledDelta;
    time.now += time.delta;
    time.unstepped += time.delta;
    ++time.frame;
}

void Application::RunFixedSteps() {
    Time::State& time = Time::Get();
    time.inFixedStep = true;
    // With steps of 0.02 s and 0.05 s waiting, two steps run and about 0.01 s stays for the next
    // frame. A short frame may run none.
    while (time.unstepped >= Time::FixedDelta) {
        time.unstepped -= Time::FixedDelta;
        LifeCycle::RunFixedUpdates();
        Raise({Phase::PhysicsStep});
        Detail::ResumeRoutines(Detail::RoutinePass::PhysicsStep);
    }
    time.inFixedStep = false;
}

}  // namespace Kestrane
