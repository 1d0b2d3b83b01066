#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>

namespace Kestrane {

/// One background thread that runs jobs in the order they were given, for work that needs nothing of the game (decoding a picture).
/// The thread starts with the first job. Its owner's destructor waits for the jobs already given and joins the thread, so that no
/// thread of it outlives its owner, not even one that is still on its way out.
class Worker {
public:
    Worker() = default;
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    ~Worker();

    template <class Job>
    std::future<std::invoke_result_t<Job>> Run(Job job) {
        auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Job>()>>(std::move(job));
        auto result = task->get_future();
        Post([task] { (*task)(); });
        return result;
    }

private:
    void Post(std::function<void()> job);
    void Loop();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _jobs;
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace Kestrane
