#pragma once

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
    /// What all entries together unpack to, as the archive states it and Extract holds each entry to.
    std::uint64_t UnpackedBytes() const { return m_unpackedBytes; }
    /// Replaces the entry's file in the folder; a damaged entry leaves the old one.
    void Extract(std::size_t index, const std::string& folder);
    /// Moves what Extract put into one folder over to another, replacing files there.
    void Move(std::size_t index, const std::string& from, const std::string& to) const;

private:
    struct Entry {
        std::string name;
        std::uint64_t size = 0;
    };

    Entry Inspect(std::size_t index) const;

    std::unique_ptr<zip, void (*)(zip*)> m_zip;
    std::vector<Entry> m_entries;
    std::uint64_t m_unpackedBytes = 0;
};

} // namespace billiards
