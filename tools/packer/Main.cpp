/*
 * Packs a project's assets: builds the packs from its "assets" folder with the help of the cache,
 * publishes them, and only then records what was read. A failure on the way leaves the stamp
 * untouched.
 */
#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/scene/Registry.h"
#include "tools/packer/project/PackBuilder.h"
#include "tools/packer/project/Publisher.h"

#include <fmt/core.h>

#include <sstream>

namespace {

namespace fs = std::filesystem;

/// Tells the build system what was read. Folders are listed too, so that a new file is noticed.
void WriteDepfile(const fs::path& stamp, const packer::SourceTree& tree) {
    const auto escaped = [](const fs::path& path) {
        std::string text;
        for (const char letter : path.string())
            text += letter == ' ' || letter == '#' ? std::string{'\\', letter} : std::string{letter};
        return text;
    };
    std::string rule = escaped(stamp) + ":";
    for (const fs::path& input : tree.Inputs())
        rule += " \\\n " + escaped(input);
    // The stamp is replaced last, when its list of inputs is already in place.
    engine::ReplaceFile(stamp.string() + ".d", engine::AsBytes(rule + "\n"));
    engine::ReplaceFile(stamp, {});
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        fmt::print(stderr, "usage: billiards-packer PROJECT_FOLDER OUTPUT_FOLDER CACHE_FOLDER\n");
        return 2;
    }
    try {
        const fs::path project = fs::absolute(argv[1]), output = fs::absolute(argv[2]);
        engine::RegisterComponents(engine::Registry::Global());
        packer::Cache cache(argv[3], project);
        const packer::SourceTree tree(project / "assets");
        packer::PublishPacks(tree, packer::BuildPacks(tree, cache), output);
        WriteDepfile(output / ".built", tree);
        // If everything came from the cache, it is left as it is.
        if (cache.Misses() > 0)
            cache.Prune();
        return 0;
    } catch (const std::exception& error) {
        // One exception may carry several faults, one to a line; each gets its own prefix.
        std::istringstream faults(error.what());
        for (std::string fault; std::getline(faults, fault);)
            fmt::print(stderr, "error: {}\n", fault);
        return 1;
    }
}
