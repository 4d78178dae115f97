// Prints how each table plays against the textbook, and fails when a law is not kept.
#include "tools/physics/laws/TableLaws.h"

#include <fmt/core.h>

#include <charconv>
#include <cstring>
#include <optional>

using namespace billiards;

namespace {

constexpr int kDefaultBreaks = 100;
constexpr int kBadCommandLine = 2;

/// The number of breaks that the command line asks for; none when it asks for something else.
std::optional<int> BreaksFrom(int argc, char** argv) {
    if (argc == 1)
        return kDefaultBreaks;
    if (argc > 2)
        return std::nullopt;
    const char* text = argv[1];
    const char* end = text + std::strlen(text);
    int breaks = 0;
    const auto [stop, error] = std::from_chars(text, end, breaks);
    if (error != std::errc() || stop != end || breaks < 0)
        return std::nullopt;
    return breaks;
}

void PrintUsage(std::FILE* out) {
    fmt::print(out,
               "usage: billiards-physics [BREAKS]\n"
               "Prints how each table plays against the textbook and exits with 1 when a law fails; BREAKS is "
               "how many pool breaks to play, {} unless given.\n",
               kDefaultBreaks);
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        PrintUsage(stdout);
        return 0;
    }
    const std::optional<int> breaks = BreaksFrom(argc, argv);
    if (!breaks) {
        fmt::print(stderr, "billiards-physics: the one argument must be a whole number of breaks, 0 or more.\n");
        PrintUsage(stderr);
        return kBadCommandLine;
    }
    return laws::PrintReport({{TableKind::Pool, TableTuning::For(TableKind::Pool)},
                              {TableKind::Snooker, TableTuning::For(TableKind::Snooker)}},
                             *breaks, stdout);
}
