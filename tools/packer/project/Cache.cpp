/*
 * Keeps imported records on disk, each result in a pack file named after its key. A caller starts
 * a key with KeyForCode, adds its inputs and passes it to Get, which reads the file or else makes
 * and writes it. Each hit renews the file's time, and Prune goes by that time, so results in use
 * stay.
 */
#include "tools/packer/project/Cache.h"

#include "engine/core/Files.h"
#include "engine/packs/PackFile.h"

#include <fmt/core.h>
#include <openssl/evp.h>

#include <optional>
#include <set>

namespace packer {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::days kCacheLifetime{14};
constexpr std::string_view kCacheExtension = ".cached";

std::string HashOfCode(const fs::path& path) {
    // The set sorts the paths, since a directory is listed in no fixed order and the digest
    // depends on order.
    std::set<fs::path> files{path};
    if (fs::is_directory(path))
        files = {fs::recursive_directory_iterator(path), fs::recursive_directory_iterator()};
    else if (!fs::exists(path))
        throw DataError(fmt::format("its importer's code is not at {}", path.string()));
    Digest digest;
    for (const fs::path& file : files)
        digest.Add(engine::ReadFile(file).value_or(Bytes()));
    return digest.Text();
}

// Content that is refused with a DataError counts as a miss, so Get makes it anew and replaces the
// file.
std::optional<engine::PackFile> ReadCached(const fs::path& path) {
    try {
        return engine::PackFile::Read(engine::ReadFile(path).value_or(Bytes()));
    } catch (const DataError&) {
        return std::nullopt;
    }
}

} // namespace

std::string HashOf(ByteView bytes) {
    std::uint8_t digest[16];
    if (EVP_Digest(bytes.data(), bytes.size(), digest, nullptr, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("MD5 is not available");
    std::string text;
    // Two digits for each byte: unpadded, 01 23 and 12 03 would both be spelled "123".
    for (const std::uint8_t byte : digest)
        text += fmt::format("{:02x}", byte);
    return text;
}

// Hashing the input first gives every part the same length, so "ab" then "c" differs from "a" then
// "bc".
Digest& Digest::Add(ByteView bytes) {
    m_text = HashOf(engine::AsBytes(m_text + HashOf(bytes)));
    return *this;
}

Digest Cache::KeyForCode(const std::vector<std::string_view>& paths) {
    // Held during the hashing too: threads that want the same code wait for it instead of reading
    // it again. An empty text means not hashed yet.
    const std::scoped_lock lock(m_codeMutex);
    Digest key;
    for (const std::string_view path : paths) {
        std::string& hash = m_codeHashes[std::string(path)];
        if (hash.empty())
            hash = HashOfCode(m_codeRoot / path);
        key.Add(hash);
    }
    return key;
}

std::vector<AssetRecord> Cache::Get(const Digest& key, const std::function<std::vector<AssetRecord>()>& make) {
    const fs::path path = (m_folder / key.Text()).concat(kCacheExtension);
    std::optional<engine::PackFile> stored = ReadCached(path);
    if (stored) {
        std::error_code onlyShortensItsLife;
        fs::last_write_time(path, fs::file_time_type::clock::now(), onlyShortensItsLife);
    } else {
        ++m_misses;
        stored.emplace();
        // If this throws, nothing is stored and the next build tries again.
        for (AssetRecord& record : make())
            stored->entries.push_back({std::move(record)});
        engine::ReplaceFile(path, stored->Write());
    }

    std::vector<AssetRecord> records;
    for (engine::PackEntry& entry : stored->entries)
        records.push_back(std::move(entry.record));
    return records;
}

void Cache::Prune() const {
    // Another build may be pruning too.
    std::error_code ignored;
    const auto oldest = fs::file_time_type::clock::now() - kCacheLifetime;
    // With an error code, a folder that cannot be opened is simply an empty loop.
    for (const fs::directory_entry& file : fs::directory_iterator(m_folder, ignored))
        if (file.path().extension() == kCacheExtension && file.last_write_time(ignored) < oldest)
            fs::remove(file, ignored);
}

} // namespace packer
