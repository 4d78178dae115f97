/*
 * Checks that jobs given to worker threads hand results and exceptions back through their futures,
 * and that a forked process can still run jobs although the threads stayed behind in its parent.
 */
#include "engine/core/Workers.h"

#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>

#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

TEST(Workers, EveryJobRunsOnceAndHandsBackItsResultOrError) {
    Workers workers(3);
    std::vector<std::future<int>> results;
    for (int job = 0; job < 50; ++job)
        results.push_back(workers.Run([job] { return job * job; }));
    std::future<int> failure = workers.Run([]() -> int { throw std::runtime_error("damaged"); });
    // The squares from 0 to 49 add up to 49 * 50 * 99 / 6 = 40425, so a lost or doubled job shows.
    int sum = 0;
    for (std::future<int>& result : results)
        sum += result.get();
    EXPECT_EQ(sum, 40425);
    EXPECT_THROW(failure.get(), std::runtime_error);
}

TEST(Workers, AForkedProcessRunsItsJobsItself) {
    Workers workers(1);
    std::promise<void> release;
    // The only thread is kept busy across the fork. The shared future can be copied along with the
    // job, which a plain one cannot.
    std::future<void> busy = workers.Run([released = release.get_future().share()] { released.wait(); });
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A job left to the thread, which the child does not have, would never end.
        alarm(10);
        // _exit leaves without running destructors, which could wait for a thread that the child
        // lacks.
        _exit(workers.Run([] { return 7; }).get() == 7 ? 0 : 1);
    }
    int status = -1;
    waitpid(child, &status, 0);
    release.set_value();
    // A child ended by the alarm counts as signalled, not as exited.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

} // namespace
} // namespace engine
