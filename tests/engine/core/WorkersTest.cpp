#include "engine/core/Workers.h"

#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>

namespace engine {
namespace {

TEST(Workers, EveryJobRunsOnceAndHandsBackItsResultOrError) {
    Workers workers(3);
    std::vector<std::future<int>> results;
    for (int job = 0; job < 50; ++job)
        results.push_back(workers.Run([job] { return job * job; }));
    std::future<int> failure = workers.Run([]() -> int { throw std::runtime_error("damaged"); });
    int sum = 0;
    for (std::future<int>& result : results)
        sum += result.get();
    EXPECT_EQ(sum, 40425);
    EXPECT_THROW(failure.get(), std::runtime_error);
}

} // namespace
} // namespace engine
