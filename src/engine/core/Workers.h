#pragma once

#include <functional>
#include <future>
#include <memory>
#include <type_traits>

#include <sys/types.h>

namespace engine {

/// A few threads for jobs that touch nothing but what they own, such as unpacking a picture. Jobs start in the order
/// given. A job that has not started when the pool goes is dropped, and its future reports a broken promise. In a
/// process forked from the one that made the pool, which has none of its threads, a job runs at once, in Run.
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
    struct Jobs;

    void Queue(std::function<void()> job);

    // The threads share it, so that it outlives them whatever becomes of the pool.
    std::shared_ptr<Jobs> m_jobs;
    pid_t m_process;
};

} // namespace engine
