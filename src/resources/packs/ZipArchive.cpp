/*
 * Reads a zip through libzip and checks the name, kind and stated size of every entry before one
 * can be unpacked. The constructor fills m_entries in the archive's order, so one index serves
 * both the list and the library. Extract makes a folder for a folder entry; for a file it takes
 * the whole content from Read in memory and only then writes.
 */
#include "resources/packs/ZipArchive.h"

#include "engine/core/Files.h"
#include "engine/packs/PackManifest.h"
#include "foundation/Engine.h"

#include <fmt/core.h>
#include <zip.h>

#include <filesystem>

#include <sys/stat.h>

namespace billiards {
namespace {

/// An entry keeps its file mode in the upper half of its attributes.
constexpr int kZipModeShift = 16;
constexpr std::size_t kZipSliceBytes = 64 * 1024;

/// Memory grows with what really unpacks, since the stated size may be a lie. Reading on to the very end makes the
/// library compare the checksum.
std::optional<Bytes> ReadWhole(zip_file_t& file, std::uint64_t statedSize) {
    Bytes content, slice(kZipSliceBytes);
    zip_int64_t count = 0;
    // At a size equal to the stated one the loop reads once more, and only a 0 there proves the
    // end. An entry stated as 100 bytes that yields a full slice of 65536 stops after that slice
    // with count above 0, and is refused. An empty entry passes with empty content.
    while (content.size() <= statedSize && (count = zip_fread(&file, slice.data(), slice.size())) > 0)
        content.insert(content.end(), slice.begin(), slice.begin() + count);
    return count == 0 && content.size() == statedSize ? std::optional(std::move(content)) : std::nullopt;
}

} // namespace

ZipArchive::ZipArchive(const std::string& path) : m_zip(zip_open(path.c_str(), ZIP_RDONLY, nullptr), zip_discard) {
    if (!m_zip)
        throw std::runtime_error(path + " cannot be read as a zip");
    const auto count = static_cast<std::size_t>(zip_get_num_entries(m_zip.get(), 0));
    std::uint64_t unpackedBytes = 0;
    for (std::size_t index = 0; index < count; ++index) {
        const Entry& entry = m_entries.emplace_back(Inspect(index));
        // Subtracting cannot wrap, as the sum never passes kMaxBytes; adding a huge stated size
        // could. After 200 MiB, an entry of 57 MiB is refused and one of 56 MiB still fits.
        if (entry.size > kMaxBytes - unpackedBytes)
            throw std::runtime_error(path + " unpacks to too much");
        unpackedBytes += entry.size;
    }
}

ZipArchive::Entry ZipArchive::Inspect(std::size_t index) const {
    zip_stat_t status;
    zip_uint32_t attributes = 0;
    if (zip_stat_index(m_zip.get(), index, 0, &status) != 0 ||
        zip_file_get_external_attributes(m_zip.get(), index, 0, nullptr, &attributes) != 0)
        throw std::runtime_error(zip_strerror(m_zip.get()));
    // Attributes of 0xA1FF0000 shift down to octal 120777, the mode of a symbolic link.
    if (!StaysInsideFolder(status.name) || S_ISLNK(attributes >> kZipModeShift))
        throw std::runtime_error(fmt::format("The zip entry \"{}\" leads out of the folder", status.name));
    return {status.name, status.size};
}

Bytes ZipArchive::Read(std::size_t index) const {
    const Entry& entry = m_entries.at(index);
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(m_zip.get(), index, 0), zip_fclose);
    std::optional<Bytes> content = file ? ReadWhole(*file, entry.size) : std::nullopt;
    if (!content)
        throw std::runtime_error(fmt::format("The zip entry \"{}\" is damaged", entry.name));
    return std::move(*content);
}

void ZipArchive::Extract(std::size_t index, const std::string& folder) {
    const Entry& entry = m_entries.at(index);
    const std::filesystem::path target = std::filesystem::path(folder) / entry.name;
    if (entry.name.ends_with('/')) {
        std::filesystem::create_directories(target);
        return;
    }
    // Read finishes before ReplaceFile is entered, so its throw leaves the target untouched.
    ReplaceFile(target, Read(index));
}

} // namespace billiards
