#pragma once

#include "shell/host/HostRecords.h"

#include <string>

namespace billiards::host {

/// What the host tells the player of a quit with an error, on one line: the client's text with its code, and, when the
/// report names a file of the data folder that could not be written, that file and why. Empty for any other quit.
std::string QuitNotice(const KinetBackCocosDataDef& record);

/// The program `billiards`: runs the client until it quits or its window is closed, prints the quit record as the last
/// line of standard output, and gives the exit status: 0, 1 for an error, 2 for a bad command line or file.
int RunProgram(int argc, char** argv);

} // namespace billiards::host
