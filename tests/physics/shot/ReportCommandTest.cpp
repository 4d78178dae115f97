/*
 * Checks how command-line arguments become a request: a report with a number of breaks, help, or a
 * refusal.
 */
#include "tools/physics/laws/ReportCommand.h"

#include <gtest/gtest.h>

#include <vector>

namespace billiards::laws {
namespace {

using enum ReportCommand::Kind;

TEST(ReportCommand, TakesAWholeNumberOfBreaksOrAsksForHelp) {
    struct Case {
        std::vector<const char*> arguments;
        ReportCommand::Kind kind;
        int breaks;
    };
    // No arguments means 2000 breaks, and 0 is a valid count. The 100 beside Help and Bad is never
    // compared, since the count matters only for a report.
    const std::vector<Case> cases{
        {{}, Report, 2000},  {{"7"}, Report, 7},     {{"0"}, Report, 0},   {{"--help"}, Help, 100},
        {{"-h"}, Help, 100}, {{"12x"}, Bad, 100},    {{"-3"}, Bad, 100},   {{""}, Bad, 100},
        {{"1.5"}, Bad, 100}, {{"7", "8"}, Bad, 100}, {{"help"}, Bad, 100},
    };
    for (const Case& c : cases) {
        const ReportCommand command = ReadReportCommand(c.arguments);
        // front() on an empty list is undefined, so that case gets a word of its own.
        const std::string shown = c.arguments.empty() ? "nothing" : c.arguments.front();
        EXPECT_EQ(command.kind, c.kind) << shown;
        if (c.kind == Report) {
            EXPECT_EQ(command.breaks, c.breaks) << shown;
        }
    }
}

} // namespace
} // namespace billiards::laws
