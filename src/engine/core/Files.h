#pragma once

#include "engine/core/Bytes.h"

#include <optional>
#include <string>

namespace engine {

/// The whole file, or nothing when it is missing or cannot be read to its end.
std::optional<Bytes> ReadFile(const std::string& path);

enum class FileAccess { Everyone, OwnerOnly };

/// Writes beside the file and renames, so that a failure or a kill leaves the old content. Makes missing folders.
/// Throws std::system_error, with the path in its text.
void ReplaceFile(const std::string& path, ByteView content, FileAccess access = FileAccess::Everyone);

/// Deletes what ReplaceFile left in a folder when its process was killed. Writes that are under way stay.
void RemoveAbandonedWrites(const std::string& folder);

} // namespace engine
