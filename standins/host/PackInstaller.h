#pragma once

#include <string>

namespace billiards::host {

/// Makes `packFolder` hold the manifest and those packs of `builtFolder` that come with the application. Only files
/// that differ are written, each whole or not at all, so running clients and killed ones may share the folder.
/// Throws std::runtime_error, with one sentence that names the file, when a folder cannot be read or written.
void InstallPacks(const std::string& builtFolder, const std::string& packFolder);

} // namespace billiards::host
