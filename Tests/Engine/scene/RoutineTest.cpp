/*
 * Checks when routines start, wait, resume and end, by the words they append to the fixture's
 * trace. Guarding wraps an inner routine and holds a Guard, so "cleanup" shows that the routine's
 * frame was destroyed and "finished" that the inner one returned normally.
 */
#include "Tests/support/EngineTest.h"

namespace Kestrane {
namespace {

struct RoutineTest : EngineTest {
    struct Guard {
        // Held by reference, so a guarded routine must end before the fixture's trace does.
        std::string& trace;
        ~Guard() { trace += "cleanup "; }
    };

    Routine Steps() {
        trace += "start ";
        co_await EndOfFrame{};
        trace += "end ";
        co_await Pause(0.5f);
        trace += "half ";
        co_await Until([&] { return go; });
        trace += "go ";
    }
    Routine Pause(float seconds) { co_await Seconds{seconds}; }
    Routine StopInside() {
        // Waiting a frame lets StartRoutine return first, so that handle already refers to the
        // outer routine when it is stopped.
        co_await NextFrame{};
        handle.Stop();
        trace += "stopped ";
    }
    Routine Guarding(Routine inner) {
        const Guard guard{trace};
        co_await inner;
        trace += "finished ";
    }
    Routine Throw() {
        co_await NextFrame{};
        throw std::runtime_error("boom");
    }

    Component& host = SceneObject::Create("Host").AddComponent<Component>();
    RoutineHandle handle;
    std::string trace;
    bool go = false;
};

TEST_F(RoutineTest, RunsAtOnceAndWaitsInScaledTime) {
    Time::SetScale(0.5f);
    handle = host.StartRoutine(Steps());
    EXPECT_EQ(trace, "start ");
    // Half a scaled second lasts a whole real one here, and the pause starts only at the end of
    // the first frame, so the 61st frame ends it.
    RunFrames(60);
    EXPECT_EQ(trace, "start end ");
    RunFrames();
    EXPECT_EQ(trace, "start end half ");
    go = true;
    RunFrames();
    EXPECT_EQ(trace, "start end half go ");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, CanBeStoppedFromInsideItself) {
    handle = host.StartRoutine(Guarding(StopInside()));
    RunFrames(2);
    EXPECT_EQ(trace, "stopped cleanup ");
}

TEST_F(RoutineTest, EndsWithItsHost) {
    host.StartRoutine(Guarding(Pause(1)));
    host.Object().SetActive(false);
    EXPECT_EQ(trace, "cleanup ");
    // Steps does not even begin on an inactive host: no "start" joins the trace.
    EXPECT_FALSE(host.StartRoutine(Steps()).IsRunning());

    host.Object().SetActive(true);
    host.StartRoutine(Guarding(Pause(1)));
    host.Object().Destroy();
    RunSeconds(2);
    EXPECT_EQ(trace, "cleanup cleanup ");
}

TEST_F(RoutineTest, AnExceptionUnwindsItAndIsLogged) {
    host.StartRoutine(Guarding(Throw()));
    RunFrames(2);
    EXPECT_EQ(trace, "cleanup ");
    EXPECT_EQ(TakeErrors(), "Unhandled exception: boom\n");
}

}  // namespace
}  // namespace Kestrane
