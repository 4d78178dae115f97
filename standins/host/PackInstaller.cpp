#include "standins/host/PackInstaller.h"

#include "engine/core/Files.h"
#include "engine/packs/PackManifest.h"
#include "foundation/Engine.h"
#include "resources/packs/AssetFileHash.h"

#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace billiards::host {
namespace {

/// Makes installers take turns. The system lifts the lock of a process that is killed.
class PackFolderLock {
public:
    explicit PackFolderLock(const std::string& folder) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error)
            throw std::system_error(error, "Cannot make " + folder);
        m_folder = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m_folder < 0)
            throw std::system_error(errno, std::generic_category(), "Cannot open " + folder);
        // Where the file system has no locks, the worst outcome is a pack that is downloaded once more.
        flock(m_folder, LOCK_EX);
    }
    PackFolderLock(const PackFolderLock&) = delete;
    PackFolderLock& operator=(const PackFolderLock&) = delete;
    ~PackFolderLock() { close(m_folder); }

private:
    int m_folder = -1;
};

/// A slice at a time, since the packs are read at every start and are mostly the same.
bool HaveTheSameContent(const std::string& one, const std::string& other) {
    constexpr std::size_t kSliceBytes = 1 << 20;
    std::error_code error;
    if (std::filesystem::file_size(one, error) != std::filesystem::file_size(other, error) || error)
        return false;
    std::ifstream first(one, std::ios::binary), second(other, std::ios::binary);
    std::vector<char> firstSlice(kSliceBytes), secondSlice(kSliceBytes);
    while (first && second) {
        first.read(firstSlice.data(), kSliceBytes);
        second.read(secondSlice.data(), kSliceBytes);
        if (first.gcount() != second.gcount() ||
            !std::equal(firstSlice.begin(), firstSlice.begin() + first.gcount(), secondSlice.begin()))
            return false;
    }
    return first.eof() && second.eof();
}

/// Compares contents, not dates, so that a damaged copy is mended too.
void InstallPack(const std::string& from, const std::string& to, const std::string& name) {
    for (const std::string& file : {name, name + std::string(PackManifest::kDescriptionSuffix)}) {
        if (HaveTheSameContent(from + file, to + file))
            continue;
        const std::optional<Bytes> built = ReadFile(from + file);
        if (!built)
            throw std::runtime_error("Cannot read " + from + file);
        ReplaceFile(to + file, *built);
    }
}

} // namespace

void InstallPacks(const std::string& builtFolder, const std::string& packFolder) {
    const std::string from = std::filesystem::path(builtFolder) / "";
    const std::string to = std::filesystem::path(packFolder) / "";
    const std::string manifestName(PackManifest::kPackName);
    const PackManifest manifest = PackManifest::ReadFrom(from + manifestName);

    const PackFolderLock lock(to);
    RemoveAbandonedWrites(to);
    // The loader goes by the hash store, which must therefore describe the installed packs too.
    AssetFileHash::OpenAssetBundleData(to, AssetFileHash::kDefaultName);
    bool storeChanged = false;
    for (const PackManifest::Item& pack : manifest.packs) {
        if (!pack.installed)
            continue;
        InstallPack(from, to, pack.name);
        storeChanged |= AssetFileHash::GetAssetBundleData(pack.name).assetBundleHash != pack.hash;
        AssetFileHash::SetAssetBundleData(pack.name, pack.hash);
    }
    InstallPack(from, to, manifestName);
    if (storeChanged)
        AssetFileHash::SaveAssetBundleData(to, AssetFileHash::kDefaultName);
}

} // namespace billiards::host
