// Prints how each table plays against the textbook, and fails when a law is not kept.
#include "tools/physics/laws/ReportCommand.h"
#include "tools/physics/laws/TableLaws.h"

#include <fmt/core.h>

using namespace billiards;

namespace {

// Differs from the 1 that PrintReport returns for a failed law, so a script can tell the two
// apart.
constexpr int kBadCommandLine = 2;

// The default count comes from a fresh ReportCommand, so the text follows a change of that
// default.
void PrintUsage(std::FILE* out) {
    fmt::print(out,
               "usage: billiards-physics [BREAKS]\n"
               "Prints how each table plays against the textbook and exits with 1 when a law fails; BREAKS is "
               "how many pool breaks to play, {} unless given.\n",
               laws::ReportCommand{}.breaks);
}

} // namespace

int main(int argc, char** argv) {
    const laws::ReportCommand command = laws::ReadReportCommand({argv + 1, static_cast<std::size_t>(argc - 1)});
    switch (command.kind) {
    case laws::ReportCommand::Kind::Help: PrintUsage(stdout); return 0;
    case laws::ReportCommand::Kind::Bad:
        fmt::print(stderr, "billiards-physics: the one argument must be a whole number of breaks, 0 or more.\n");
        PrintUsage(stderr);
        return kBadCommandLine;
    case laws::ReportCommand::Kind::Report: break;
    }
    // The count affects only the pool table, as MeasureTable adds break laws for no other kind,
    // and 0 leaves them out there too.
    return laws::PrintReport({{TableKind::Pool, TableTuning::For(TableKind::Pool)},
                              {TableKind::Snooker, TableTuning::For(TableKind::Snooker)}},
                             command.breaks, stdout);
}
