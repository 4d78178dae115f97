/*
 * Runs each fuzz target as an ordinary test over its samples, over randomly damaged copies of them
 * and over stored findings. A sample must be accepted; the other inputs may be refused, but an
 * exception that Accepts lets through fails the test.
 */
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/packs/BuiltIn.h"
#include "tests/fuzz/targets/FuzzTargets.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace billiards {
namespace {

using namespace engine;

constexpr int kMutationsOfEachSample = 300;

// Needs a non-empty input, since both steps take a remainder by its size. The cut can leave
// nothing.
Bytes Mutated(Bytes bytes, Random& random) {
    for (int changes = random.Range(1, 4); changes > 0; --changes)
        bytes[random.Next() % bytes.size()] = random.Value() < 0.3f ? 0xFF : static_cast<std::uint8_t>(random.Next());
    if (random.Value() < 0.2f)
        bytes.resize(random.Next() % bytes.size());
    return bytes;
}

using Fuzz = testing::TestWithParam<FuzzTarget>;

TEST_P(Fuzz, TakesItsSamplesAndSurvivesDamageToThem) {
    // The fixed seed repeats the same damage from run to run.
    Random random(1);
    for (const Bytes& sample : GetParam().samples(BuiltIn::PackFolder())) {
        EXPECT_TRUE(GetParam().Accepts(sample));
        for (int round = 0; round < kMutationsOfEachSample; ++round)
            EXPECT_NO_THROW(GetParam().Accepts(Mutated(sample, random)));
    }
    // With an error code, a target without a findings folder gives an empty loop instead of an
    // exception.
    std::error_code noFindings;
    const std::filesystem::path findings = std::filesystem::path(FINDINGS_FOLDER) / GetParam().name;
    for (const auto& finding : std::filesystem::directory_iterator(findings, noFindings))
        EXPECT_NO_THROW(GetParam().Accepts(ReadFile(finding.path()).value())) << finding;
}

INSTANTIATE_TEST_SUITE_P(, Fuzz, testing::ValuesIn(FuzzTargets().begin(), FuzzTargets().end()),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace billiards
