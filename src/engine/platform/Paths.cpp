/*
 * Works out the application's folders. The data and pack folders are each kept in a function-local
 * static, filled with a default on first use and replaced by its setter, while the cache and
 * program folders are derived on each call. Defaults and set values both pass NormalFolder, so
 * callers can append "/name" to them.
 */
#include "engine/platform/Paths.h"

#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {

std::string NormalFolder(const std::string& folder) {
    // The added slash gives the path an empty last part, which parent_path then removes:
    // "/a/b/../c" becomes "/a/c/" and then "/a/c".
    return std::filesystem::absolute(folder + "/").lexically_normal().parent_path();
}

std::string DefaultDataFolder() {
    // An empty or relative XDG_DATA_HOME is ignored in favour of HOME.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome == '/')
        return NormalFolder(std::string(dataHome) + "/billiards");
    const char* home = std::getenv("HOME");
    return NormalFolder(std::string(home ? home : ".") + "/.local/share/billiards");
}

std::string& DataFolder() {
    static std::string folder = DefaultDataFolder();
    return folder;
}

std::string& StreamingFolder() {
    static std::string folder = NormalFolder(Paths::Program() + "/../packs");
    return folder;
}

} // namespace

const std::string& Paths::PersistentData() {
    return DataFolder();
}
void Paths::SetPersistentData(const std::string& folder) {
    DataFolder() = NormalFolder(folder);
}
std::string Paths::TemporaryCache() {
    return DataFolder() + "/cache";
}
const std::string& Paths::StreamingAssets() {
    return StreamingFolder();
}
void Paths::SetStreamingAssets(const std::string& folder) {
    StreamingFolder() = NormalFolder(folder);
}
std::string Paths::Program() {
    // On Linux this link names the running executable, so the working directory plays no part.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

} // namespace engine
