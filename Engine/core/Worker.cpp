/*
 * Post queues jobs under a mutex for a thread that it starts itself, and the destructor raises a
 * flag that Loop obeys once the queue is empty.
 */
#include "Engine/core/Worker.h"

namespace Kestrane {

Worker::~Worker() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_one();
    if (_thread.joinable()) _thread.join();
}

void Worker::Post(std::function<void()> job) {
    {
        std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
        if (!_thread.joinable()) _thread = std::thread(&Worker::Loop, this);
    }
    _wake.notify_one();
}

void Worker::Loop() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            if (_jobs.empty()) return;  // Stopping, with nothing left to do.
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        // Runs with the mutex released, so a long job does not block Post.
        job();
    }
}

}  // namespace Kestrane
