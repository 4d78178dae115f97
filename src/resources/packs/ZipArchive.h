#pragma once

#include "engine/core/Bytes.h"
#include "foundation/Engine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct zip;

namespace billiards {

/// A zip from an untrusted source. Its operations throw std::runtime_error. One thread at a time.
class ZipArchive {
public:
    /// What all entries of one archive together may unpack to.
    static constexpr std::uint64_t kMaxBytes = std::uint64_t{256} << 20;

    /// Refuses the whole archive if it is too large, or if any entry is a link or would lie outside its folder.
    explicit ZipArchive(const std::string& path);

    std::size_t EntryCount() const { return m_entries.size(); }
    /// The entry's path inside the folder; one that ends in "/" is a folder.
    const std::string& EntryName(std::size_t index) const { return m_entries.at(index).name; }
    /// What the entry unpacks to, as the archive states it and Extract holds it to.
    std::uint64_t EntryBytes(std::size_t index) const { return m_entries.at(index).size; }
    /// Replaces the entry's file in the folder; a damaged entry leaves the old one.
    void Extract(std::size_t index, const std::string& folder);

private:
    struct Entry {
        std::string name;
        std::uint64_t size = 0;
    };

    Entry Inspect(std::size_t index) const;
    /// The entry's content; throws for a damaged one or a folder.
    Bytes Read(std::size_t index) const;

    std::unique_ptr<zip, void (*)(zip*)> m_zip;
    std::vector<Entry> m_entries;
};

} // namespace billiards
