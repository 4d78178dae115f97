#pragma once

#include "engine/scene/Component.h"
#include "foundation/Engine.h"
#include "resources/packs/ZipArchive.h"

#include <mutex>
#include <thread>

namespace billiards {

/// Extracts one zip on a thread of its own, and reports to the main thread once a frame.
///
/// The entries unpack into a staging folder inside the destination, named after the zip with ".unpacking", and move
/// into the destination only once all are whole; a move that fails part way takes back what it moved and puts back
/// what it replaced. The staging folder goes when the extraction ends, however it ends. One that a killed start left
/// goes with the first extraction of the next start into that destination, whichever zip it is; a kill during the
/// move itself leaves the entries moved so far, each of them whole.
class ZipFileHelper : public Component {
public:
    enum class Status : std::int32_t { Idle, Extracting, Done, Failed };
    /// The packs that a downloaded zip may bring in, each with its description: the manifest pack, those that the
    /// lists name, and those that the zip's own manifest says these need. Its other entries are passed over and
    /// cost nothing.
    struct WantedPacks {
        std::string manifestPack;
        std::vector<std::string> listed;
    };

    /// What the downloaded zips of one start, that is of one world, may leave unpacked together, so that several zips
    /// each within their own limit cannot fill the disk between them. All the zips of a first start hold a quarter
    /// of it. A zip that fails or is stopped gives its share back.
    static constexpr std::uint64_t kMostBytesPerStart = std::uint64_t{64} << 20;

    /// The total is at least 1. The last report is the one with Done or Failed; it may call Dispose.
    std::function<void(std::int64_t entriesDone, std::int64_t entriesTotal, Status status)> onExtractProgress;

    /// Opens a zip of the application's own for an extractor on a node of its own; all its entries go in. It is as
    /// trusted as the application, so no download can leave too little for it. Throws std::runtime_error as
    /// ZipArchive does.
    static Handle<ZipFileHelper> create(const std::string& path);
    /// The same for a zip that a server sent: only the entries of the packs wanted go in, and what they unpack to
    /// is counted against what is left of the start's kMostBytesPerStart. Throws std::runtime_error as create does,
    /// and for a zip beyond what is left.
    static Handle<ZipFileHelper> createDownloaded(const std::string& path, const WantedPacks& wanted);

    /// Starts extracting into the folder, replacing files that are there. Call it once.
    void extract(const std::string& folder);
    /// Stops after the entry at hand and destroys the node; no report follows.
    void Dispose();

    void OnDestroy() override;

private:
    struct StartShare;

    static Handle<ZipFileHelper> Open(const std::string& path, std::unique_ptr<ZipArchive> archive,
                                      std::vector<std::size_t> taken);
    void _extractImp(const std::stop_token& stop, const std::string& folder, bool sweepsStaging);
    /// Extracts the entries taken into the staging folder, then moves them all into the destination.
    void ExtractThroughStaging(const std::stop_token& stop, const std::string& staging, const std::string& folder,
                               std::size_t& done);
    void MoveIn(const std::string& staging, const std::string& folder) const;
    std::string StagingFolderIn(const std::string& folder) const;
    Routine _checkExtraStatus();
    void Publish(std::size_t entriesDone, Status status);
    void GiveShareBackUnlessDone();

    std::string m_strZipPath;
    std::unique_ptr<ZipArchive> m_pZipFile;
    /// Indices of the entries that go in, in the archive's order.
    std::vector<std::size_t> m_taken;
    /// What the entries taken count against the start, and where it came from; null for a zip of the application.
    StartShare* m_startShare = nullptr;
    std::uint64_t m_shareBytes = 0;
    std::mutex m_lock;
    std::int64_t m_iCurrentEntries = 0;
    Status m_iStatus = Status::Idle;
    // Last, so that it is joined before the rest goes.
    std::jthread m_pExtractThread;
};

} // namespace billiards
