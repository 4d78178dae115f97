#pragma once

#include "engine/packs/PackFile.h"

namespace engine {

/// Decodes every asset of a set of packs, the built-in one among them, as the game would with the classes that are
/// registered now. Gives one line, with source file and place, for each fault.
std::vector<std::string> CheckPacks(std::vector<PackFile> packs);

/// The same for a folder that the packer has written. Throws DataError when a pack cannot be read.
std::vector<std::string> CheckPackFolder(const std::string& folder);

} // namespace engine
