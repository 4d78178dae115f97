#include "resources/packs/ZipFileHelper.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace billiards {

Handle<ZipFileHelper> ZipFileHelper::create(const std::string& path) {
    auto archive = std::make_unique<ZipArchive>(path);
    const Handle<Node> node = Node::Create("ZipFileHelper");
    // Whoever asked for the extraction may outlive the scene too.
    node->KeepAcrossScenes();
    const Handle<ZipFileHelper> helper = node->AddComponent<ZipFileHelper>();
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
    std::size_t done = 0;
    try {
        for (; done < m_pZipFile->EntryCount(); Publish(++done, Status::Extracting)) {
            if (stop.stop_requested())
                return;
            m_pZipFile->Extract(done, folder);
        }
        Publish(done, Status::Done);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        Publish(done, Status::Failed);
    }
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
