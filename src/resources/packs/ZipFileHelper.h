#pragma once

#include "engine/scene/Component.h"
#include "foundation/Engine.h"
#include "resources/packs/ZipArchive.h"

#include <mutex>
#include <thread>

namespace billiards {

/// Extracts one zip on a thread of its own, and reports to the main thread once a frame. Every entry of the archive
/// goes into the folder, whoever sent the zip: that folder is the pack folder, and what a zip unpacked there stays
/// until something replaces it.
///
/// The entries unpack into a staging folder inside the destination, named after the zip with ".unpacking", and move
/// into the destination only once all are whole; a move that fails part way takes back what it moved and puts back
/// what it replaced. The staging folder goes when the extraction ends, however it ends. One that a killed start left
/// goes with the first extraction of the next start into that destination, whichever zip it is; a kill during the
/// move itself leaves the entries moved so far, each of them whole.
class ZipFileHelper : public Component {
public:
    enum class Status : std::int32_t { Idle, Extracting, Done, Failed };
    /// What the downloaded zips of one start, that is of one world, may leave unpacked together, so that several zips
    /// each within their own limit cannot fill the disk between them. All the zips of a first start hold a quarter
    /// of it. A zip that fails, or is stopped before its entries move in, gives its share back.
    static constexpr std::uint64_t kMostBytesPerStart = std::uint64_t{64} << 20;

    /// The total is at least 1. The last report is the one with Done or Failed; it may call Dispose.
    std::function<void(std::int64_t entriesDone, std::int64_t entriesTotal, Status status)> onExtractProgress;

    /// Opens a zip of the application's own for an extractor on a node of its own. It is as trusted as the
    /// application, so no download can leave too little for it. Throws std::runtime_error as ZipArchive does.
    static Handle<ZipFileHelper> create(const std::string& path);
    /// The same for a zip that a server sent: what all its entries unpack to is counted against what is left of the
    /// start's kMostBytesPerStart. Throws std::runtime_error as create does, and for a zip beyond what is left.
    static Handle<ZipFileHelper> createDownloaded(const std::string& path);

    /// Starts extracting into the folder, replacing files that are there. Call it once.
    void extract(const std::string& folder);
    /// Stops after the entry at hand and destroys the node; no report follows. Once every entry is whole the move
    /// goes on to its end, and the zip counts as done.
    void Dispose();

    void OnDestroy() override;

private:
    struct StartShare;

    static Handle<ZipFileHelper> Open(const std::string& path, std::unique_ptr<ZipArchive> archive);
    void _extractImp(const std::stop_token& stop, const std::string& folder, bool sweepsStaging);
    /// Extracts the entries into the staging folder, then moves them all into the destination; false when stopped
    /// before the move.
    bool ExtractThroughStaging(const std::stop_token& stop, const std::string& staging, const std::string& folder,
                               std::size_t& done);
    void MoveIn(const std::string& staging, const std::string& folder) const;
    std::string StagingFolderIn(const std::string& folder) const;
    Routine _checkExtraStatus();
    void Publish(std::size_t entriesDone, Status status);
    void GiveShareBackUnlessDone();

    std::string m_strZipPath;
    std::unique_ptr<ZipArchive> m_pZipFile;
    /// What the entries count against the start, and where it came from; null for a zip of the application.
    StartShare* m_startShare = nullptr;
    std::uint64_t m_shareBytes = 0;
    std::mutex m_lock;
    std::int64_t m_iCurrentEntries = 0;
    Status m_iStatus = Status::Idle;
    // Last, so that it is joined before the rest goes.
    std::jthread m_pExtractThread;
};

} // namespace billiards
