/*
 * Runs queued jobs on detached threads that share one Jobs block, whose mutex guards the queue,
 * the stop flag and the thread count. Queue adds a job and wakes one thread; Serve takes jobs from
 * the front until told to stop. The destructor stands in for a join by waiting until the count
 * reaches zero.
 */
#include "engine/core/Workers.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <unistd.h>

namespace engine {
namespace {

constexpr unsigned kMostSharedThreads = 4;

} // namespace

struct Workers::Jobs {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable ended;
    std::deque<std::function<void()>> waiting;
    bool stopping = false;
    unsigned threads = 0;

    void Serve() {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return stopping || !waiting.empty(); });
            // Tested before the queue, so a stopping pool starts no further job.
            if (stopping)
                break;
            std::function<void()> job = std::move(waiting.front());
            waiting.pop_front();
            // Unlocked while the job runs, so that other threads can take jobs and Queue does not
            // block.
            lock.unlock();
            job();
            lock.lock();
        }
        --threads;
        ended.notify_all();
    }
};

Workers::Workers(unsigned threads) : m_jobs(std::make_shared<Jobs>()), m_process(getpid()) {
    m_jobs->threads = std::max(threads, 1u);
    for (unsigned thread = 0; thread < m_jobs->threads; ++thread)
        std::thread([jobs = m_jobs] { jobs->Serve(); }).detach();
}

Workers::~Workers() {
    // A forked child has none of the threads, so the wait below would never end.
    if (getpid() != m_process)
        return;
    std::unique_lock lock(m_jobs->mutex);
    m_jobs->stopping = true;
    m_jobs->waiting.clear();
    m_jobs->wake.notify_all();
    m_jobs->ended.wait(lock, [this] { return m_jobs->threads == 0; });
}

Workers& Workers::Shared() {
    const unsigned cores = std::thread::hardware_concurrency();
    // An unknown core count is reported as 0 and gives one thread; 4 cores give 3, and 16 give 4.
    static Workers shared(std::clamp(cores > 1 ? cores - 1 : 1, 1u, kMostSharedThreads));
    return shared;
}

void Workers::Queue(std::function<void()> job) {
    // The lock too may have been held by one of the threads when the process was forked.
    if (getpid() != m_process) {
        job();
        return;
    }
    {
        const std::lock_guard lock(m_jobs->mutex);
        m_jobs->waiting.push_back(std::move(job));
    }
    m_jobs->wake.notify_one();
}

} // namespace engine
