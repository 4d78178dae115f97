/*
 * Keeps a folder of downloaded files and serves requests from a queue, one file at a time.
 * Download adds a listener to the entry for its file name and starts ServeQueue, which fetches a
 * missing or outdated file, writes it and has Finish call the listeners. The entry stays at the
 * front during the fetch, so later requests for that file can join it. The static helpers work on
 * given paths without an instance: they keep one-line text files and turn a picture file into a
 * sprite.
 */
#include "resources/images/UIRawImageDownLoad.h"

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "foundation/http/Url.h"
#include "foundation/util/FileTools.h"
#include "foundation/util/ImageTools.h"
#include "foundation/util/Strings.h"
#include "resources/images/PictureRequest.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace billiards {
namespace {

/// Returns why it failed, or nothing.
std::string WriteCacheFile(const std::string& path, ByteView content) {
    try {
        ReplaceFile(path, content);
        return {};
    } catch (const std::system_error& error) {
        Log::Error("Exception={}", error.what());
        return error.what();
    }
}

std::optional<std::string> ReadFirstLine(const std::string& path) {
    // "1700\r\n" gives "1700"; without a line break the search finds nothing and the whole text is
    // kept.
    if (const std::optional<Bytes> content = ReadFile(path))
        return std::string(AsText(*content).substr(0, AsText(*content).find_first_of("\r\n")));
    // A file that does not exist yet is an ordinary case and stays out of the log; one that exists
    // but cannot be read is reported.
    if (FileTools::Exists(path))
        Log::Error("Exception=Cannot read {}", path);
    return std::nullopt;
}

} // namespace

void UIRawImageDownLoad::Load(const std::string& fileName, const std::string& url, const std::string& cachePath,
                              const Listener& downLoadInterface) {
    if (!g_pUIRawImageDownLoad)
        g_pUIRawImageDownLoad = Create(cachePath, kDefaultCacheMinutes);
    g_pUIRawImageDownLoad->Download(fileName, url, downLoadInterface);
}

Handle<UIRawImageDownLoad> UIRawImageDownLoad::Create(const std::string& strCachePath, int iCacheMinutes) {
    const auto loader = World::Current().FindOrCreate("UIRawImageDownLoad")->AddComponent<UIRawImageDownLoad>();
    // "cache\head" becomes "cache/head/", so that ServeQueue can simply append the file name.
    loader->strCachePath = ReplaceAll(strCachePath, "\\", "/");
    if (!loader->strCachePath.ends_with('/'))
        loader->strCachePath += '/';
    loader->iCacheMinutes = iCacheMinutes;
    return loader;
}

void UIRawImageDownLoad::Download(const std::string& fileName, const std::string& url,
                                  const Listener& downLoadInterface) {
    if (fileName.empty() || url.empty() || !downLoadInterface)
        return;
    // A name already queued keeps its first address, and a listener that asks twice is listed, and
    // so called, once.
    const auto queued = std::ranges::find(m_lisDownLoadInfo, fileName, &DownLoadInfo::fileName);
    if (queued == m_lisDownLoadInfo.end())
        m_lisDownLoadInfo.push_back({fileName, url, {downLoadInterface}});
    else if (std::ranges::count(queued->lisDownLoadInterface, downLoadInterface) == 0)
        queued->lisDownLoadInterface.push_back(downLoadInterface);
    StartDownload();
}

void UIRawImageDownLoad::StartDownload() {
    // When a listener called by Finish asks for another file, m_serving is still true: the request
    // is only queued, and the running loop picks it up.
    if (!m_serving && !m_lisDownLoadInfo.empty())
        StartRoutine(ServeQueue());
}

Routine UIRawImageDownLoad::ServeQueue() {
    m_serving = true;
    while (!m_lisDownLoadInfo.empty()) {
        const std::string path = strCachePath + m_lisDownLoadInfo.front().fileName;
        std::string error;
        // A fresh file is finished without waiting for a frame, so several fresh entries in a row
        // are served in one go.
        if (!IsFresh(path)) {
            const WebRequest request(ReplaceAll(m_lisDownLoadInfo.front().url, "\\", "/"), PictureRequestLimits());
            Log::Info("DownLoad={}", Url::WithoutQuery(request.Url()));
            // Not done before the next frame, however soon the answer comes: every request for this file that is made
            // in this frame joins the fetch.
            do
                co_await Wait::NextFrame();
            while (!request.IsDone());
            // A failed fetch does not touch the file from an earlier one, which Finish can then
            // still hand out.
            error = request.Succeeded() ? WriteCacheFile(path, request.Body()) : request.Error();
        }
        Finish(path, error);
    }
    m_serving = false;
}

bool UIRawImageDownLoad::IsFresh(const std::string& path) const {
    std::error_code missing;
    const auto written = std::filesystem::last_write_time(path, missing);
    // A file whose time cannot be read counts as stale and is fetched.
    if (missing)
        return false;
    const std::chrono::duration<double> writtenUtc = std::chrono::file_clock::to_sys(written).time_since_epoch();
    // The age is in minutes: a file written 7200 seconds ago is 120 minutes old and fresh under
    // the default limit of 5 * 24 * 60 = 7200 minutes. At exactly 7200 minutes it is stale. A time
    // in the future gives a negative age, which is fresh too.
    return (Clock::UtcSeconds() - writtenUtc.count()) / 60 < iCacheMinutes;
}

void UIRawImageDownLoad::Finish(const std::string& path, const std::string& error) {
    // Off the queue first, so that a listener which asks for the same file again is served anew.
    const std::vector<Listener> listeners = std::move(m_lisDownLoadInfo.front().lisDownLoadInterface);
    m_lisDownLoadInfo.pop_front();
    // Whether the file exists decides, not the error text: with an older copy on disk the
    // listeners get "ready" and the error is not passed on.
    const bool ready = FileTools::Exists(path);
    for (const Listener& listener : listeners) {
        // Download refuses empty handles, but one can have become empty while the fetch was
        // running.
        if (!listener)
            continue;
        Guarded([&] {
            if (ready)
                listener->CallBackRawImageDownLoad(IUIRawImageDownLoadInterface::kFileReady, path, {});
            else
                listener->CallBackRawImageDownLoad(IUIRawImageDownLoadInterface::kFileFailed, {}, error);
        });
    }
}

void UIRawImageDownLoad::SetTime(const std::string& filePath, int iTime) {
    SetUrl(filePath, std::to_string(iTime));
}

void UIRawImageDownLoad::SetUrl(const std::string& filePath, const std::string& strImgUrl) {
    // ReadFirstLine cuts this line break off again; one inside the address would cut the address
    // short there.
    WriteCacheFile(filePath, AsBytes(strImgUrl + "\n"));
}

int UIRawImageDownLoad::GetTime(const std::string& filePath) {
    const std::optional<int> time = ParseDecimal<int>(ReadFirstLine(filePath).value_or("0"));
    if (!time)
        Log::Error("Exception={} holds no number", filePath);
    return time.value_or(0);
}

std::string UIRawImageDownLoad::GetUrl(const std::string& filePath) {
    return ReadFirstLine(filePath).value_or("");
}

std::shared_ptr<Sprite> UIRawImageDownLoad::GetSprite(const std::string& filePath) {
    const std::optional<Bytes> image = ImageTools::GetImage(filePath);
    try {
        if (!image)
            return nullptr;
        // One side over the limit is enough: a picture of 5000x100 throws here, before it is
        // unpacked, and the caller gets null.
        RefuseOversizedPicture(*image);
        return ImageTools::WholeSprite(Texture::FromImageFile(*image));
    } catch (const DataError& error) {
        Log::Error("Exception={}", error.what());
        return nullptr;
    }
}

} // namespace billiards
