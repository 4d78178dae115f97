#pragma once

#include "tools/packer/Importer.h"

#include <filesystem>

namespace packer {

struct SourceFile {
    /// What errors call it: "assets/common/Panel.json".
    std::string place;
    /// The asset's name, and the rest of the file's from its first dot on.
    std::string name, suffix;
    /// The atlas whose folder it lies in, if any.
    std::string atlas;
    Bytes bytes;
    /// The content of a JSON file.
    Data json;
};

/// One folder under assets/, with the settings of its pack.json.
struct SourcePack {
    std::string name;
    /// Direct and indirect ones, each after those that it needs.
    std::vector<std::string> dependencies;
    /// Where its zip goes under the output folder; empty for none.
    std::string zip;
    bool installed = true;
    /// Component classes of the game, which the packer does not know.
    std::vector<std::string> gameClasses;
    /// In the order of their paths.
    std::vector<SourceFile> files;
};

/// All asset sources, read into memory.
class SourceTree {
public:
    /// Throws BuildError for bad JSON, bad settings, and dependencies that are unknown or go round in a circle.
    explicit SourceTree(const std::filesystem::path& folder);

    const std::vector<SourcePack>& Packs() const { return m_packs; }
    /// The packs whose names `pack` can use: itself, its dependencies from the nearest on, the built-in resources.
    std::vector<const SourcePack*> VisibleFrom(const SourcePack& pack) const;
    /// Every file and folder that was looked at.
    const std::vector<std::filesystem::path>& Inputs() const { return m_inputs; }

private:
    const SourcePack* FindPack(std::string_view name) const;
    void CollectDependencies(const SourcePack& pack, std::vector<std::string> trail,
                             std::vector<std::string>& found) const;

    std::vector<SourcePack> m_packs;
    std::vector<std::filesystem::path> m_inputs;
};

} // namespace packer
