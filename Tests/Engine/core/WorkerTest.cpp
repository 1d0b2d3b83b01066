/*
 * Checks that a worker runs its jobs in order on one queue and hands results or exceptions back
 * through futures.
 */
#include "Engine/core/Worker.h"

#include <gtest/gtest.h>

#include <vector>

namespace Kestrane {
namespace {

TEST(WorkerTest, RunsJobsInOrderAndFinishesThemBeforeItGoes) {
    std::vector<int> order;
    std::future<int> last;
    {
        // Leaving this scope must wait for the queued jobs; only then can `order` be read without
        // a lock.
        Worker worker;
        for (int i = 0; i < 50; ++i) worker.Run([&order, i] { order.push_back(i); });
        last = worker.Run([] { return 7; });
    }
    ASSERT_EQ(order.size(), 50u);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(order[i], i);
    EXPECT_EQ(last.get(), 7);
}

TEST(WorkerTest, AnExceptionReachesTheCallerAndTheWorkerGoesOn) {
    Worker worker;
    // The exception is kept in this job's future, and the next job still runs.
    std::future<int> failing = worker.Run([]() -> int { throw std::runtime_error("broken picture"); });
    std::future<int> next = worker.Run([] { return 3; });
    EXPECT_THROW(failing.get(), std::runtime_error);
    EXPECT_EQ(next.get(), 3);
}

}  // namespace
}  // namespace Kestrane
