#pragma once

#include "engine/scene/Component.h"
#include "foundation/Engine.h"
#include "resources/packs/ZipArchive.h"

#include <mutex>
#include <thread>

namespace billiards {

/// Extracts one zip on a thread of its own, and reports to the main thread once a frame.
class ZipFileHelper : public Component {
public:
    enum class Status : std::int32_t { Idle, Extracting, Done, Failed };

    /// The total is at least 1. The last report is the one with Done or Failed; it may call Dispose.
    std::function<void(std::int64_t entriesDone, std::int64_t entriesTotal, Status status)> onExtractProgress;

    /// Opens the zip for an extractor on a node of its own. Throws as ZipArchive does.
    static Handle<ZipFileHelper> create(const std::string& path);

    /// Starts extracting into the folder, replacing files that are there. Call it once.
    void extract(const std::string& folder);
    /// Stops after the entry at hand and destroys the node; no report follows.
    void Dispose();

    void OnDestroy() override;

private:
    void _extractImp(const std::stop_token& stop, const std::string& folder);
    Routine _checkExtraStatus();
    void Publish(std::size_t entriesDone, Status status);

    std::unique_ptr<ZipArchive> m_pZipFile;
    std::mutex m_lock;
    std::int64_t m_iCurrentEntries = 0;
    Status m_iStatus = Status::Idle;
    // Last, so that it is joined before the rest goes.
    std::jthread m_pExtractThread;
};

} // namespace billiards
