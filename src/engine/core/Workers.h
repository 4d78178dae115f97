#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace engine {

/// A few threads for jobs that touch nothing but what they own, such as unpacking a picture. Jobs start in the order
/// given. A job that has not started when the pool goes is dropped, and its future reports a broken promise.
class Workers {
public:
    /// At least one thread.
    explicit Workers(unsigned threads);
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    /// Waits for the jobs that are running.
    ~Workers();

    /// One thread fewer than the machine has cores, and no more than four, so that the frames keep a core.
    static Workers& Shared();

    template <class Job>
    std::future<std::invoke_result_t<Job>> Run(Job job) {
        auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Job>()>>(std::move(job));
        std::future<std::invoke_result_t<Job>> result = task->get_future();
        Queue([task] { (*task)(); });
        return result;
    }

private:
    void Queue(std::function<void()> job);
    void Serve();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

} // namespace engine
