#pragma once

#include <span>

namespace billiards::laws {

/// What the physics report's command line asks for.
struct ReportCommand {
    enum class Kind { Report, Help, Bad };

    Kind kind = Kind::Report;
    /// How many pool breaks to play: 100 unless given.
    int breaks = 100;
};

/// Reads the arguments after the program's name: none, one whole number of breaks, or --help.
ReportCommand ReadReportCommand(std::span<const char* const> arguments);

} // namespace billiards::laws
