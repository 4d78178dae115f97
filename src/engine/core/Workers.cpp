#include "engine/core/Workers.h"

#include <algorithm>

namespace engine {
namespace {

constexpr unsigned kMostSharedThreads = 4;

} // namespace

Workers::Workers(unsigned threads) {
    for (unsigned count = std::max(threads, 1u); m_threads.size() < count;)
        m_threads.emplace_back(&Workers::Serve, this);
}

Workers::~Workers() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_jobs.clear();
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

Workers& Workers::Shared() {
    const unsigned cores = std::thread::hardware_concurrency();
    static Workers shared(std::clamp(cores > 1 ? cores - 1 : 1, 1u, kMostSharedThreads));
    return shared;
}

void Workers::Queue(std::function<void()> job) {
    {
        const std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_one();
}

void Workers::Serve() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            if (m_stopping)
                return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        job();
    }
}

} // namespace engine
