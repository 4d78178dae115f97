#pragma once

#include "engine/core/Bytes.h"
#include "engine/scene/Component.h"
#include "foundation/Engine.h"

#include <deque>
#include <optional>
#include <string>

namespace engine {
class Texture;
}

namespace billiards {

/// After a failure both are empty; when what came is no picture, only the texture is.
using CallBack_DownLoadHeadIcon = std::function<void(const std::shared_ptr<Texture>& texture, ByteView byteData)>;

/// Downloads the avatars of the running scene, one at a time, over HTTP and HTTPS only.
class HeadIcon_Manage final : public Component {
public:
    /// Each scene gets a new one at its first use.
    static HeadIcon_Manage& GetInstance();
    /// Null for anything but a whole PNG or JPEG file of at most kLargestPictureSide a side.
    static std::shared_ptr<Texture> DecodePicture(ByteView file);

    /// Requests for one address that wait together share a fetch. Returns the request's index, from 1.
    int DownLoadHeadIconByNet(const std::string& strDownLoadURL, CallBack_DownLoadHeadIcon callback);
    /// Its callback will not be called; a fetch under way goes on.
    void RemoveDownLoad(int iDownLoadIndex);

private:
    struct DownloadItem {
        int Index = 0;
        CallBack_DownLoadHeadIcon CallBack;
    };
    struct DownloadInfo {
        std::string URL;
        std::deque<DownloadItem> Items;

        bool CheckAddDelByIndex(int iIndex);
    };

    void TakeNext();
    Routine DownloadAll();
    void Deliver(ByteView file);

    static inline Handle<HeadIcon_Manage> g_instance;
    int m_iDownLoadIndex = 0;
    std::deque<DownloadInfo> m_allDownloadInfo;
    std::optional<DownloadInfo> m_nowDownloadingInfo;
};

} // namespace billiards
