#pragma once

namespace billiards::host {

/// The program `billiards`: runs the client until it quits or its window is closed, prints the quit record as the last
/// line of standard output, and gives the exit status: 0, 1 for an error, 2 for a bad command line or file.
int RunProgram(int argc, char** argv);

} // namespace billiards::host
