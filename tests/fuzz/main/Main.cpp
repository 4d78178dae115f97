// The libFuzzer program; tools/fuzz runs it.

#include "engine/core/Files.h"
#include "tests/fuzz/targets/FuzzTargets.h"

#include <cstdlib>

namespace {

const billiards::FuzzTarget* g_target = nullptr;

// An unset variable reads as null, which a std::string must not be built from, so it counts as
// empty.
std::string Setting(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    for (const billiards::FuzzTarget& target : billiards::FuzzTargets())
        if (target.name == Setting("FUZZ_TARGET"))
            g_target = &target;
    // An unset or unknown FUZZ_TARGET prints the names, one to a line, and ends with success
    // before fuzzing starts.
    if (!g_target) {
        for (const billiards::FuzzTarget& target : billiards::FuzzTargets())
            std::puts(target.name);
        std::exit(EXIT_SUCCESS);
    }
    int count = 0;
    if (const std::string corpus = Setting("FUZZ_CORPUS"); !corpus.empty())
        for (const engine::Bytes& sample : g_target->samples(Setting("FUZZ_PACKS")))
            engine::ReplaceFile(corpus + "/sample" + std::to_string(++count), sample);
    return 0;
}

// A refusal is as good as acceptance here; an exception that leaves Accepts ends the process,
// which libFuzzer reports as a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    g_target->Accepts({data, size});
    return 0;
}
