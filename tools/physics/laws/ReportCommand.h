#pragma once

#include <span>

namespace billiards::laws {

/// What the physics report's command line asks for.
struct ReportCommand {
    enum class Kind { Report, Help, Bad };

    Kind kind = Kind::Report;
    /// How many pool breaks to play unless given: enough that chance moves the shares of rare outcomes, such as the 8
    /// on the break, by less than a percentage point.
    int breaks = 2000;
};

/// Reads the arguments after the program's name: none, one whole number of breaks, or --help.
ReportCommand ReadReportCommand(std::span<const char* const> arguments);

} // namespace billiards::laws
