#include "resources/packs/ZipFileHelper.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <filesystem>

namespace billiards {
namespace {

/// What the zips of this start may still unpack to.
struct UnpackBudget : Service {
    std::uint64_t m_leftBytes = ZipFileHelper::kMostBytesPerStart;
};

void Discard(const std::string& folder) {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

} // namespace

Handle<ZipFileHelper> ZipFileHelper::create(const std::string& path) {
    auto archive = std::make_unique<ZipArchive>(path);
    std::uint64_t& left = World::Current().Get<UnpackBudget>().m_leftBytes;
    if (archive->UnpackedBytes() > left)
        throw std::runtime_error(
            fmt::format("{} unpacks to more than the {} bytes that are left to this start", path, left));
    left -= archive->UnpackedBytes();
    const Handle<Node> node = Node::Create("ZipFileHelper");
    // Whoever asked for the extraction may outlive the scene too.
    node->KeepAcrossScenes();
    const Handle<ZipFileHelper> helper = node->AddComponent<ZipFileHelper>();
    helper->m_strZipPath = path;
    helper->m_pZipFile = std::move(archive);
    return helper;
}

void ZipFileHelper::extract(const std::string& folder) {
    Publish(0, Status::Extracting);
    m_pExtractThread = std::jthread([this, folder](const std::stop_token& stop) { _extractImp(stop, folder); });
    StartRoutine(_checkExtraStatus());
}

void ZipFileHelper::Dispose() {
    GetNode().DestroyNow();
}

void ZipFileHelper::OnDestroy() {
    m_pExtractThread = {};
    m_pZipFile.reset();
}

void ZipFileHelper::_extractImp(const std::stop_token& stop, const std::string& folder) {
    const std::string staging = StagingFolderIn(folder);
    std::size_t done = 0;
    try {
        ExtractThroughStaging(stop, staging, folder, done);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        Discard(staging);
        return Publish(done, Status::Failed);
    }
    Discard(staging);
    if (!stop.stop_requested())
        Publish(done, Status::Done);
}

void ZipFileHelper::ExtractThroughStaging(const std::stop_token& stop, const std::string& staging,
                                          const std::string& folder, std::size_t& done) {
    // What a start that was killed while it extracted may have left.
    std::filesystem::remove_all(staging);
    for (; done < m_pZipFile->EntryCount(); Publish(++done, Status::Extracting)) {
        if (stop.stop_requested())
            return;
        m_pZipFile->Extract(done, staging);
    }
    for (std::size_t index = 0; index < m_pZipFile->EntryCount(); ++index)
        m_pZipFile->Move(index, staging, folder);
}

std::string ZipFileHelper::StagingFolderIn(const std::string& folder) const {
    const std::string name = std::filesystem::path(m_strZipPath).filename().string() + ".unpacking";
    return (std::filesystem::path(folder) / name).string() + "/";
}

void ZipFileHelper::Publish(std::size_t entriesDone, Status status) {
    const std::scoped_lock lock(m_lock);
    m_iCurrentEntries = static_cast<std::int64_t>(entriesDone);
    m_iStatus = status;
}

Routine ZipFileHelper::_checkExtraStatus() {
    const auto total = std::max<std::int64_t>(static_cast<std::int64_t>(m_pZipFile->EntryCount()), 1);
    for (;;) {
        std::unique_lock lock(m_lock);
        const std::int64_t done = m_iCurrentEntries;
        const Status status = m_iStatus;
        lock.unlock();
        if (onExtractProgress)
            onExtractProgress(done, total, status);
        if (status != Status::Extracting)
            co_return;
        co_await Wait::NextFrame();
    }
}

} // namespace billiards
