#pragma once

#include "lobby/kit/BLD_Panel.h"

#include <map>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace billiards {

/// Which scene the loading layer stands for.
enum class ShowType { ST_NO_TYPE = 0, ST_LOBBY = 1, ST_8BALL = 2, ST_SNOOKER = 3 };

/// The loading screen of every billiards scene, which also covers the switch to the next scene.
class BLD_LoadingLayer final : public BLD_Panel {
public:
    using CallBack_ShowLoadOK = std::function<void()>;

    /// The live layer, or empty.
    static inline Handle<BLD_LoadingLayer> Instance;

    /// Set it before Show: the percentage gets a decimal, and a tip about the first load comes first.
    bool IsFirstTime = false;

    /// Starts at 0%. `fMinShowTime` is in real seconds. Ignored during a switch.
    void Show(ShowType showType, float fMinShowTime);
    /// 0 to 1.
    void SetProcess(float fProcess);
    void RefreshProcess();
    /// Calls back at once, or refills the bar until the minimum time has passed. The layer stays up until Close.
    void AssetLoadOK(CallBack_ShowLoadOK callBackShowLoadOK);
    bool IsShowLoadingOK() const { return m_isShowLoadingOK; }
    /// Neither interrupts a switch.
    void Hide() override;
    void Close() { Hide(); }

    /// Covers the screen and switches to that scene. Ignored during a switch, and for a scene that cannot be loaded.
    void ShowWhenChangeScene(ShowType showType);

    void OnCreate() override;
    void OnFrame() override;

private:
    /// Reads the tips of a type when they are first needed.
    const std::vector<std::string>& TipsFor(ShowType showType);
    void StartTips();
    void OnTimer() override;
    void ShowScenery();
    Routine ChangeScene();

    Handle<Node> m_goProcessBar;
    Handle<Text> m_textProcessPercent;
    Handle<Image> m_imgProcess;
    Handle<Text> m_textTip;
    Handle<Node> m_imgLogo;
    Handle<Node> m_imgBall;

    /// Both are moments of real time.
    double m_fMinShowTime = 0;
    double m_fTimeAssetOK = 0;
    bool m_isShowLoadingOK = false;
    /// The bar is being refilled while the minimum time runs out.
    bool m_bShowEmptyProcess = false;
    CallBack_ShowLoadOK m_callback_showloadOK;
    float m_fProcessLoadRes = 0;

    std::string m_strFirstLoadTips;
    std::map<ShowType, std::vector<std::string>> m_dicTip;
    ShowType m_nowShowType = ShowType::ST_NO_TYPE;
    std::vector<std::string> m_listNowUseToShow;

    bool m_bShowChangeScene = false;
    std::string m_strSceneName;
};

} // namespace billiards
