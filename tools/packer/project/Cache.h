#pragma once

#include "tools/packer/Importer.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>

namespace packer {

/// 32 lower-case hexadecimal digits.
std::string HashOf(ByteView bytes);

/// A hash of several inputs in order.
class Digest {
public:
    Digest& Add(ByteView bytes);
    Digest& Add(std::string_view text) { return Add(engine::AsBytes(text)); }
    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
};

/// Results of slow steps, kept on disk under a hash of their inputs and of the code that made them. Any number of
/// threads and builds may share the folder.
class Cache {
public:
    /// `codeRoot` is the project's root, under which KeyForCode looks.
    Cache(std::filesystem::path folder, std::filesystem::path codeRoot)
        : m_folder(std::move(folder)), m_codeRoot(std::move(codeRoot)) {}

    /// The start of a key: it changes with these source files and folders, and not when the packer is merely relinked.
    Digest KeyForCode(const std::vector<std::string_view>& paths);
    /// What `make` gave for this key before, or else gives now.
    std::vector<AssetRecord> Get(const Digest& key, const std::function<std::vector<AssetRecord>()>& make);
    /// Deletes what no build has used for a fortnight.
    void Prune() const;

    int Misses() const { return m_misses; }

private:
    std::filesystem::path m_folder;
    std::filesystem::path m_codeRoot;
    std::mutex m_codeMutex;
    std::map<std::string, std::string> m_codeHashes;
    std::atomic<int> m_misses = 0;
};

} // namespace packer
