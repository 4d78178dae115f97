/*
 * Unpacks a zip on a worker thread while a routine polls the progress once a frame. create or
 * createDownloaded opens the archive and puts the helper on a new node; extract then starts both
 * the thread and the routine. The two meet in m_iCurrentEntries and m_iStatus, which m_lock
 * guards. The worker ends by publishing Done or Failed, which also ends the routine; a worker
 * stopped before the move publishes neither.
 */
#include "resources/packs/ZipFileHelper.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "resources/packs/WholeMove.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace billiards {

namespace fs = std::filesystem;

/// What the zips of this start share: what downloaded ones may still leave, and the destinations already swept of
/// staging folders that an earlier start left.
struct ZipFileHelper::StartShare : Service {
    std::uint64_t m_leftBytes = kMostBytesPerStart;
    std::set<std::string> m_sweptFolders;
};

namespace {

constexpr const char* kStagingSuffix = ".unpacking";

void Discard(const std::string& folder) {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

/// Only folders of a start that has ended lie there when the first extraction of a start begins.
void SweepStaging(const std::string& folder) {
    // With the error code, a destination that does not exist yet simply yields no entries.
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored))
        if (entry.is_directory(ignored) && entry.path().filename().string().ends_with(kStagingSuffix))
            fs::remove_all(entry.path(), ignored);
}

} // namespace

Handle<ZipFileHelper> ZipFileHelper::create(const std::string& path) {
    return Open(path, std::make_unique<ZipArchive>(path));
}

Handle<ZipFileHelper> ZipFileHelper::createDownloaded(const std::string& path) {
    auto archive = std::make_unique<ZipArchive>(path);
    StartShare& share = World::Current().Get<StartShare>();
    std::uint64_t bytes = 0;
    for (std::size_t index = 0; index < archive->EntryCount(); ++index)
        bytes += archive->EntryBytes(index);
    // An exact fit passes. Of 64 MiB, a zip of 40 leaves 24, so one of 30 is refused unless the
    // first gives its share back.
    if (bytes > share.m_leftBytes)
        throw std::runtime_error(
            fmt::format("{} unpacks to more than the {} bytes that are left to this start", path, share.m_leftBytes));
    share.m_leftBytes -= bytes;
    const Handle<ZipFileHelper> helper = Open(path, std::move(archive));
    helper->m_startShare = &share;
    helper->m_shareBytes = bytes;
    return helper;
}

Handle<ZipFileHelper> ZipFileHelper::Open(const std::string& path, std::unique_ptr<ZipArchive> archive) {
    const Handle<Node> node = Node::Create("ZipFileHelper");
    // Whoever asked for the extraction may outlive the scene too.
    node->KeepAcrossScenes();
    const Handle<ZipFileHelper> helper = node->AddComponent<ZipFileHelper>();
    helper->m_strZipPath = path;
    helper->m_pZipFile = std::move(archive);
    return helper;
}

void ZipFileHelper::extract(const std::string& folder) {
    // The insertion succeeds only for the first extraction into a folder, and the normal form
    // makes "packs/./a" and "packs/a" one folder. The worker gets just the flag, so it never
    // touches the shared set.
    const bool sweepsStaging =
        World::Current().Get<StartShare>().m_sweptFolders.insert(fs::path(folder).lexically_normal()).second;
    // This must come before the thread and the routine start. The routine would take Idle for the
    // end, and a late Extracting could overwrite the worker's Done.
    Publish(0, Status::Extracting);
    m_pExtractThread = std::jthread(
        [this, folder, sweepsStaging](const std::stop_token& stop) { _extractImp(stop, folder, sweepsStaging); });
    StartRoutine(_checkExtraStatus());
}

void ZipFileHelper::Dispose() {
    GetNode().DestroyNow();
}

void ZipFileHelper::OnDestroy() {
    // Assigning an empty jthread requests a stop and joins. Only then is the status final for the
    // share, and the archive no longer in use by the worker.
    m_pExtractThread = {};
    GiveShareBackUnlessDone();
    m_pZipFile.reset();
}

void ZipFileHelper::GiveShareBackUnlessDone() {
    const std::scoped_lock lock(m_lock);
    // Services outlive the nodes of their world.
    if (m_startShare && m_iStatus != Status::Done)
        m_startShare->m_leftBytes += m_shareBytes;
    // Cleared so that a second call cannot give the same share back twice.
    m_startShare = nullptr;
}

void ZipFileHelper::_extractImp(const std::stop_token& stop, const std::string& folder, bool sweepsStaging) {
    // Sweeping comes before this extraction makes its own staging folder, whose name ends in the
    // same suffix.
    if (sweepsStaging)
        SweepStaging(folder);
    const std::string staging = StagingFolderIn(folder);
    std::size_t done = 0;
    bool movedIn = false;
    try {
        movedIn = ExtractThroughStaging(stop, staging, folder, done);
    } catch (const std::exception& error) {
        // An exception that left the thread's function would end the whole process, so it becomes
        // a status here.
        Log::Error("{}", error.what());
        Discard(staging);
        return Publish(done, Status::Failed);
    }
    Discard(staging);
    // Even when stopped meanwhile: the entries are in, and their share stays spent.
    if (movedIn)
        Publish(done, Status::Done);
}

bool ZipFileHelper::ExtractThroughStaging(const std::stop_token& stop, const std::string& staging,
                                          const std::string& folder, std::size_t& done) {
    // What an extraction of this zip that was killed may have left.
    fs::remove_all(staging);
    // The entries and the replaced files get separate folders, and both lie inside the
    // destination, so that moving them is a rename on the same disk.
    const std::string entries = staging + "entries/";
    for (; done < m_pZipFile->EntryCount(); Publish(++done, Status::Extracting)) {
        if (stop.stop_requested())
            return false;
        m_pZipFile->Extract(done, entries);
    }
    MoveIn(staging, folder);
    return true;
}

void ZipFileHelper::MoveIn(const std::string& staging, const std::string& folder) const {
    WholeMove move(staging + "entries/", folder, staging + "replaced/");
    try {
        for (std::size_t index = 0; index < m_pZipFile->EntryCount(); ++index)
            move.Take(m_pZipFile->EntryName(index));
    } catch (const std::exception&) {
        // Undo must run before the caller discards the staging folder, because the replaced files
        // wait inside it.
        move.Undo();
        throw;
    }
}

std::string ZipFileHelper::StagingFolderIn(const std::string& folder) const {
    // For "/cache/base.zip" and "/packs" this gives "/packs/base.zip.unpacking/"; callers append
    // to the final slash.
    const std::string name = fs::path(m_strZipPath).filename().string() + kStagingSuffix;
    return (fs::path(folder) / name).string() + "/";
}

void ZipFileHelper::Publish(std::size_t entriesDone, Status status) {
    // Both values change under one lock, so the routine cannot see Done with an older count.
    const std::scoped_lock lock(m_lock);
    m_iCurrentEntries = static_cast<std::int64_t>(entriesDone);
    m_iStatus = status;
}

Routine ZipFileHelper::_checkExtraStatus() {
    // An empty zip reports 0 of 1, which spares a listener from dividing by zero.
    const auto total = std::max<std::int64_t>(static_cast<std::int64_t>(m_pZipFile->EntryCount()), 1);
    for (;;) {
        std::unique_lock lock(m_lock);
        const std::int64_t done = m_iCurrentEntries;
        const Status status = m_iStatus;
        // The callback may call Dispose, which leads to m_lock being taken again, and a std::mutex
        // must not be locked twice by one thread.
        lock.unlock();
        if (onExtractProgress)
            onExtractProgress(done, total, status);
        // Tests the copy that was just reported, so a status published during the callback still
        // gets its own report on the next frame.
        if (status != Status::Extracting)
            co_return;
        co_await Wait::NextFrame();
    }
}

} // namespace billiards
