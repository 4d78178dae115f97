#pragma once

#include "engine/scene/Component.h"
#include "foundation/Engine.h"

#include <deque>
#include <string>
#include <vector>

namespace engine {
class Sprite;
} // namespace engine

namespace billiards {

/// Waits for a file from UIRawImageDownLoad.
class IUIRawImageDownLoadInterface {
public:
    static constexpr int kFileReady = 0;
    static constexpr int kFileFailed = 1;

    virtual ~IUIRawImageDownLoadInterface() = default;
    /// A ready file has a `path`, a failed one an `error`.
    virtual void CallBackRawImageDownLoad(int result, const std::string& path, const std::string& error) = 0;
};

/// Downloads files into a cache folder, one at a time. A fresh file is not fetched again; a stale one still serves
/// when its fetch fails.
class UIRawImageDownLoad final : public Component {
public:
    using Listener = Handle<IUIRawImageDownLoadInterface>;
    static constexpr int kDefaultCacheMinutes = 5 * 24 * 60;

    /// Downloads through the scene's shared instance; only the call that makes it decides the folder.
    static void Load(const std::string& fileName, const std::string& url, const std::string& cachePath,
                     const Listener& downLoadInterface);
    static Handle<UIRawImageDownLoad> Create(const std::string& strCachePath, int iCacheMinutes);

    /// Requests for one file name share the first one's fetch. One with an empty argument is dropped.
    void Download(const std::string& fileName, const std::string& url, const Listener& downLoadInterface);
    /// Serves the queue, unless that is under way.
    void StartDownload();

    /// Files of one line. A failure is logged; it and a missing file read as 0 or "".
    static void SetTime(const std::string& filePath, int iTime);
    static void SetUrl(const std::string& filePath, const std::string& strImgUrl);
    static int GetTime(const std::string& filePath);
    static std::string GetUrl(const std::string& filePath);
    /// Null for a file that is no picture, or one of more than kLargestPictureSide a side.
    static std::shared_ptr<Sprite> GetSprite(const std::string& filePath);

private:
    struct DownLoadInfo {
        std::string fileName;
        std::string url;
        std::vector<Listener> lisDownLoadInterface;
    };

    Routine ServeQueue();
    bool IsFresh(const std::string& path) const;
    void Finish(const std::string& path, const std::string& error);

    static inline Handle<UIRawImageDownLoad> g_pUIRawImageDownLoad;
    std::string strCachePath = "RawImageCache/";
    int iCacheMinutes = kDefaultCacheMinutes;
    /// The request being served stays first.
    std::deque<DownLoadInfo> m_lisDownLoadInfo;
    bool m_serving = false;
};

} // namespace billiards
