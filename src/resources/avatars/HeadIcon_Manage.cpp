/*
 * Queues avatar requests by address and fetches them one after another in a single routine. A
 * request that finds no fetch under way starts DownloadAll, which fetches, has Deliver decode the
 * file once for all its callbacks, and takes the next address until none is left.
 * m_nowDownloadingInfo holds the current address and also tells that the routine is running.
 */
#include "resources/avatars/HeadIcon_Manage.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "resources/images/PictureRequest.h"

#include <algorithm>

namespace billiards {

HeadIcon_Manage& HeadIcon_Manage::GetInstance() {
    if (!g_instance)
        g_instance = World::Current().FindOrCreate("HeadIconManage")->AddComponent<HeadIcon_Manage>();
    return *g_instance;
}

std::shared_ptr<Texture> HeadIcon_Manage::DecodePicture(ByteView file) {
    try {
        RefuseOversizedPicture(file);
        // A photograph is far larger than the frame that it is shown in.
        return std::make_shared<Texture>(Bitmap::Decode(file), TextureOptions{.mipmaps = true});
    } catch (const DataError& error) {
        Log::Info("An avatar is refused: {}", error.what());
        return nullptr;
    }
}

int HeadIcon_Manage::DownLoadHeadIconByNet(const std::string& strDownLoadURL, CallBack_DownLoadHeadIcon callback) {
    // Searches the waiting addresses only: a request for the one being fetched gets a new entry
    // and a fetch of its own.
    const auto waiting = std::ranges::find(m_allDownloadInfo, strDownLoadURL, &DownloadInfo::URL);
    DownloadInfo& info = waiting != m_allDownloadInfo.end()
                             ? *waiting
                             : m_allDownloadInfo.emplace_back(DownloadInfo{strDownLoadURL, {}});
    info.Items.push_back({++m_iDownLoadIndex, std::move(callback)});
    if (!m_nowDownloadingInfo) {
        // The current item has to be set before the routine starts, both to give its loop work and
        // to keep a second request from starting another routine.
        TakeNext();
        StartRoutine(DownloadAll());
    }
    return m_iDownLoadIndex;
}

void HeadIcon_Manage::RemoveDownLoad(int iDownLoadIndex) {
    for (DownloadInfo& info : m_allDownloadInfo) {
        if (info.CheckAddDelByIndex(iDownLoadIndex))
            break;
    }
    // A waiting address that nobody wants any more is never fetched, while the current one
    // finishes and delivers to whoever is left.
    std::erase_if(m_allDownloadInfo, [](const DownloadInfo& info) { return info.Items.empty(); });
    if (m_nowDownloadingInfo)
        m_nowDownloadingInfo->CheckAddDelByIndex(iDownLoadIndex);
}

bool HeadIcon_Manage::DownloadInfo::CheckAddDelByIndex(int iIndex) {
    return std::erase_if(Items, [=](const DownloadItem& item) { return item.Index == iIndex; }) > 0;
}

void HeadIcon_Manage::TakeNext() {
    // Staying empty when the queue is empty ends DownloadAll and lets the next request start it
    // anew.
    m_nowDownloadingInfo.reset();
    if (m_allDownloadInfo.empty())
        return;
    m_nowDownloadingInfo = std::move(m_allDownloadInfo.front());
    m_allDownloadInfo.pop_front();
}

Routine HeadIcon_Manage::DownloadAll() {
    // Puts off every callback until DownLoadHeadIconByNet has returned, so the caller has stored
    // its index by then.
    co_await Wait::NextFrame();
    for (; m_nowDownloadingInfo; TakeNext()) {
        const WebRequest request(m_nowDownloadingInfo->URL, PictureRequestLimits());
        while (!request.IsDone())
            co_await Wait::NextFrame();
        Deliver(request.Succeeded() ? ByteView(request.Body()) : ByteView());
    }
}

void HeadIcon_Manage::Deliver(ByteView file) {
    const std::shared_ptr<Texture> texture = file.empty() ? nullptr : DecodePicture(file);
    // One by one off the list: a callback may withdraw a later one.
    for (auto& items = m_nowDownloadingInfo->Items; !items.empty();) {
        const CallBack_DownLoadHeadIcon callback = std::move(items.front().CallBack);
        items.pop_front();
        if (callback)
            Guarded([&] { callback(texture, file); });
    }
}

} // namespace billiards
