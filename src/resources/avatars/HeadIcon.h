#pragma once

#include "engine/core/Bytes.h"
#include "engine/scene/Component.h"
#include "foundation/Engine.h"

#include <string>

namespace engine {
class Image;
class Texture;
} // namespace engine

namespace billiards {

class HeadIcon_Manage;

/// Shows a player's avatar on its child "ImgHeadIcon": from memory, from disk, from the net or a built-in one.
class HeadIcon final : public Component {
public:
    /// The package type of the agent configuration.
    static inline int ApkType = 0;

    /// `strDownloadURL` is a picture's address, or the number of a built-in avatar.
    void SetHeadIconInfo(int iUserID, const std::string& strDownloadURL);
    /// An empty handle is ignored.
    void SetHeadIconImg(Handle<Image> imgHeadIcon);
    /// Abandons whatever is loading and shows that sprite, or none for an empty name.
    void ClearHeadIcon(const std::string& strDefaultImg = {});
    /// Withdraws the download that this widget waits for.
    void RemoveDownLocadCallBack();

    void OnCreate() override;
    void OnDestroy() override { RemoveDownLocadCallBack(); }

private:
    void AbandonLoading();
    void ChooseSource(const std::string& address);
    void LoadLocalImg();
    void OnPictureLoaded(const std::shared_ptr<Texture>& texture, ByteView byteData);
    void SaveToDisk(ByteView picture) const;
    void ShowTexture(std::shared_ptr<Texture> texture);
    void ShowBuiltInAvatar();

    Handle<Image> m_imgHeadIcon;
    int m_iUserID = 0;
    int m_iShowID = 0;
    std::string m_strLocalName;
    std::string m_strLastDownURLFile;
    std::string m_strWWWURL;
    bool m_bSaveImg = false;
    Handle<HeadIcon_Manage> m_downloader;
    int m_iDownloadIndex = -1;
};

} // namespace billiards
