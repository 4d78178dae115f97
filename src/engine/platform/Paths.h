#pragma once

#include <string>

namespace engine {

/// The application's folders, all without a trailing slash.
class Paths {
public:
    /// Keeps preferences, caches and installed packs. By default "billiards" under XDG_DATA_HOME.
    static const std::string& PersistentData();
    static void SetPersistentData(const std::string& folder);
    /// For files that may be lost; inside the persistent folder.
    static std::string TemporaryCache();
    /// The read-only files that ship with the program. By default "packs" beside the program's folder.
    static const std::string& StreamingAssets();
    static void SetStreamingAssets(const std::string& folder);
    /// The folder of the running program.
    static std::string Program();
};

} // namespace engine
