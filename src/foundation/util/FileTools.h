#pragma once

#include "foundation/wire/Bytes.h"

#include <optional>

namespace billiards {

/// Reads configuration and data files, which may be stored as "HEXMODE|" and upper-case hexadecimal digits.
struct FileTools {
    static bool Exists(const std::string& path);
    /// A built-in text resource, by its path without ending; a missing or empty one is logged.
    static std::optional<Bytes> GetFileContent(const std::string& strFilePath);
    /// None for an empty file; throws std::runtime_error for one that is missing, unreadable or 2 GiB large.
    static std::optional<Bytes> GetFileContentNoResource(const std::string& strFilePath);
    /// The bytes at a URL or path, as they are. Blocks; a failure is logged.
    static std::optional<Bytes> GetFileContentStreaming(const std::string& strFilePath);
    /// Undoes the "HEXMODE|" form and passes anything else through.
    static Bytes CheckHexBytes(ByteView pGetByte);
};

} // namespace billiards
