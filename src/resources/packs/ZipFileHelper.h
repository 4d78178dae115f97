#pragma once

#include "engine/scene/Component.h"
#include "foundation/Engine.h"
#include "resources/packs/ZipArchive.h"

#include <mutex>
#include <thread>

namespace billiards {

/// Extracts one zip on a thread of its own, and reports to the main thread once a frame. The entries go to a folder of
/// their own beside the destination first, and into it only once all are whole: a zip that fails leaves nothing.
class ZipFileHelper : public Component {
public:
    enum class Status : std::int32_t { Idle, Extracting, Done, Failed };

    /// What the zips of one start, that is of one world, may unpack to together, so that several zips each within
    /// their own limit cannot fill the disk between them. All the zips of a first start hold a quarter of it.
    static constexpr std::uint64_t kMostBytesPerStart = std::uint64_t{64} << 20;

    /// The total is at least 1. The last report is the one with Done or Failed; it may call Dispose.
    std::function<void(std::int64_t entriesDone, std::int64_t entriesTotal, Status status)> onExtractProgress;

    /// Opens the zip for an extractor on a node of its own, and counts what it unpacks to against the start's
    /// kMostBytesPerStart. Throws std::runtime_error as ZipArchive does, and for a zip beyond what is left of that.
    static Handle<ZipFileHelper> create(const std::string& path);

    /// Starts extracting into the folder, replacing files that are there. Call it once.
    void extract(const std::string& folder);
    /// Stops after the entry at hand and destroys the node; no report follows.
    void Dispose();

    void OnDestroy() override;

private:
    void _extractImp(const std::stop_token& stop, const std::string& folder);
    /// Extracts every entry into the staging folder, then moves them all into the destination.
    void ExtractThroughStaging(const std::stop_token& stop, const std::string& staging, const std::string& folder,
                               std::size_t& done);
    std::string StagingFolderIn(const std::string& folder) const;
    Routine _checkExtraStatus();
    void Publish(std::size_t entriesDone, Status status);

    std::string m_strZipPath;
    std::unique_ptr<ZipArchive> m_pZipFile;
    std::mutex m_lock;
    std::int64_t m_iCurrentEntries = 0;
    Status m_iStatus = Status::Idle;
    // Last, so that it is joined before the rest goes.
    std::jthread m_pExtractThread;
};

} // namespace billiards
