#pragma once

#include "engine/core/Math.h"
#include "resources/images/UIRawImageDownLoad.h"

namespace engine {
class Image;
}

namespace billiards {

/// Shows a user's picture through UIRawImageDownLoad, and a built-in one until or unless that comes.
class UIUserIcon final : public Component, public IUIRawImageDownLoadInterface {
public:
    /// The content of the inside message "getUserUrl". Answer it with the two short forms of SetUserIcon.
    struct UrlRequest {
        Handle<UIUserIcon> icon;
        int userId = 0;
    };

    /// The key of the active scene's lobby transport, plugged in by the shell. Unset, the default dispatch is asked.
    static inline std::function<std::string()> HttpDispatcherKey;

    /// Without a usable address it takes the recorded one, or asks for a new one when that has run out.
    void SetUserIcon(int iUserID, const std::string& strImgUrl, int iShowID, Vector2 vecSizeDelta);
    /// A new address for the same user.
    void SetUserIcon(const std::string& strImgUrl);
    /// Records a user's address for the next 48 hours.
    static void SetUserIcon(int iUserID, const std::string& strImgUrl);

    void CallBackRawImageDownLoad(int result, const std::string& path, const std::string& error) override;
    void Describe(Fields& fields) override;

    /// The image on its own node unless another is set.
    Handle<Image> imageHead;

private:
    void ShowFallback();
    void AskForAddress();

    int m_iUserID = 0;
    std::string m_strImgUrl;
    int m_iShowID = 0;
    Vector2 m_vecSizeDelta{1, 1};
};

} // namespace billiards
