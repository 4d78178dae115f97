// Prints how each table plays against the textbook, and fails when a law is not kept.
#include "tools/physics/laws/TableLaws.h"

#include <fmt/core.h>

#include <cstdlib>

using namespace billiards;

int main(int argc, char** argv) {
    const int breaks = argc > 1 ? std::atoi(argv[1]) : 100;
    int failed = 0;
    for (const TableKind kind : {TableKind::Pool, TableKind::Snooker}) {
        fmt::print("{} table\n", kind == TableKind::Pool ? "Pool" : "Snooker");
        fmt::print("  {:<22} {:<46} {:>9} {:>9}   {:<19} {}\n", "law", "case", "textbook", "measured", "tolerance", "");
        for (const laws::Figure& figure : laws::MeasureTable(kind, breaks)) {
            failed += !figure.Holds();
            fmt::print("  {:<22} {:<46} {:>9.3f} {:>9.3f}   {:>8.3f} to {:<8.3f} {} {}\n", figure.law, figure.condition,
                       figure.textbook, figure.measured, figure.low, figure.high, figure.unit,
                       figure.Holds() ? "" : "FAILS");
        }
    }
    fmt::print("{}\n", failed ? fmt::format("{} figures fail", failed) : "every law holds");
    return failed ? 1 : 0;
}
