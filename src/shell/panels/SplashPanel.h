#pragma once

#include "engine/scene/Component.h"
#include "foundation/Engine.h"

namespace engine {
class Image;
}

namespace billiards {

/// The splash: a background image with a child "Logo", which stays for a minimum of real time.
class SplashPanel final : public Component {
public:
    static constexpr const char* kTemplate = "Prefabs/SplashPanel";

    /// The one that was created last.
    static inline Handle<SplashPanel> splashPanel;
    static Handle<SplashPanel> GetInstance() { return splashPanel; }

    /// Sizes the background and starts the minimum time.
    void ShowSplash(int iScreenOrientation, int iWidth, int iHeight);
    /// Never below 0.1 s.
    void SetMinShowTime(float fTime);
    /// Now, or as soon as the minimum time has passed.
    void RemoveSplash();
    /// Now.
    void RemoveSelf();

    void OnCreate() override;

private:
    void DelayEvent();

    Handle<Image> imageLogo;
    Handle<Image> imageBackground;
    double m_fTimeBeginShow = 0;
    bool bRemoveSplash = false;
    float fMinShowTime = 1;
};

} // namespace billiards
