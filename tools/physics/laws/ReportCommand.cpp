/*
 * Sorts the command line into a ReportCommand, marking bad input by its kind instead of throwing.
 */
#include "tools/physics/laws/ReportCommand.h"

#include <charconv>
#include <cstring>
#include <string_view>

namespace billiards::laws {

ReportCommand ReadReportCommand(std::span<const char* const> arguments) {
    using enum ReportCommand::Kind;
    if (arguments.empty())
        return {};
    const std::string_view text = arguments.front();
    if (arguments.size() > 1)
        return {.kind = Bad};
    if (text == "--help" || text == "-h")
        return {.kind = Help};
    ReportCommand command;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), command.breaks);
    // from_chars stops at the first character it cannot use, so without the end check "20x" would
    // pass as 20.
    if (error != std::errc() || stop != text.data() + text.size() || command.breaks < 0)
        return {.kind = Bad};
    return command;
}

} // namespace billiards::laws
