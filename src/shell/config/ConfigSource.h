#pragma once

#include "foundation/wire/Bytes.h"

namespace billiards {

/// Where the configuration readers get their texts. One that is missing or empty is logged, and `parse` is not called.
struct ConfigSource {
    using Parser = void (*)(ByteView);

    static void ReadResource(const std::string& name, Parser parse);
    static void ReadFile(const std::string& path, Parser parse);

    /// The file of that name under `root`; an empty root is the streaming-assets folder.
    static std::string ShippedPath(const std::string& root, const std::string& fileName);
    /// The one in the cache folder if it exists there, else the shipped one.
    static std::string CachedOrShippedPath(const std::string& root, const std::string& fileName);
};

} // namespace billiards
