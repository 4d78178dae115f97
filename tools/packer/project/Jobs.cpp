/*
 * Runs jobs on several threads that draw the next index from a shared counter, and gathers what
 * they throw into one BuildError.
 */
#include "tools/packer/project/Jobs.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace packer {

BuildError::BuildError(const std::vector<std::string>& faults)
    : std::runtime_error(fmt::format("{}", fmt::join(faults, "\n"))) {}

void FailOn(const std::vector<std::string>& faults) {
    if (!faults.empty())
        throw BuildError(faults);
}

void RunJobs(const std::vector<Job>& jobs) {
    // One slot for each job: threads need no lock, and faults keep the order of the jobs.
    std::vector<std::string> faults(jobs.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t job = next++; job < jobs.size(); job = next++) {
            try {
                jobs[job].run();
            } catch (const std::exception& error) {
                faults[job] = fmt::format("{}: {}", jobs[job].place, error.what());
            }
        }
    };
    std::vector<std::jthread> workers;
    // The calling thread works too: 8 cores and 20 jobs start 7 threads.
    while (workers.size() + 1 < std::min<std::size_t>(std::thread::hardware_concurrency(), jobs.size()))
        workers.emplace_back(work);
    work();
    // Destroying a jthread joins it, so the faults are complete from here on.
    workers.clear();

    std::erase(faults, "");
    FailOn(faults);
}

} // namespace packer
