#pragma once

#include "foundation/dispatch/SceneInitInfo.h"
#include "resources/packs/IAssetLoad.h"
#include "shell/scene/AssetGroup.h"

namespace billiards {

class BasePanel;
class SimpleMsgDispatch;

/// The base of every scene component. It fixes the order of the set-up:
///
///     at creation   InitInfo
///     at start      InitBefore, GetSceneInitInfo
///     once the screen has the wanted orientation
///                   CallBackCheckOrientationOK, UI adaptation, safe-area mask
///     for each resource entry
///                   CallBackLoadingBefor, then progress or CallBaclLoadingError
///     0.1 s later   InitStart: InitAsset, InitMediator, InitCommand, InitMsgForwardCenter, InitFinal
///
/// It neither retries nor quits after a load error; that is for the scene to decide.
class BaseScene : public Component, public IAssetLoadEvent {
public:
    /// Values of m_iCurScreenOrientation.
    static constexpr int kLandscape = 0;
    static constexpr int kPortrait = 1;
    /// The `iType` of an error that the loader reported; that of a stall is its LoadStage.
    static constexpr int kLoaderError = -1;

    void SetCurrentProcess(int iType, int iCurrentNum, int iTotalNum, float fProgress) override;
    void LoadAssetError(const std::string& error) override;
    void LoadAssetFinal() override;

    /// A load stalls when it reports the same progress again after this many real seconds; at least 3.
    void SetLoadingStackTimeOut(int iTime);
    /// A long side above 0 asks for the safe-area mask.
    void InitScreenOrientation(bool bLandSpace, bool bAutoAdaptUI, int iMaxOfLongSideOf720Short);
    /// See ScreenFit. Both do nothing in a scene without a UI root.
    static void AdaptUI_Default();
    static void AddBlackMask_OutSafeArea(int iMaxOfLongSideOf720Short);

    void OnCreate() override { InitInfo(); }
    void OnStart() override;
    void OnFocus(bool hasFocus) override;
    /// Empties the font and sprite registries, calls ReleaseAssets, closes every transport and calls Destory.
    void OnDestroy() override;

protected:
    /// Gives the scene's parameters the addresses of the server that is being entered.
    static void UseEnterServer();
    /// The game server's main port, by the scene's parameters.
    static DispatcherInfo GameServerTransport();
    /// A behaviour record of the common type, with one of AppBehaviorDefine's values.
    static void RecordState(int value, int gameId, const std::string& tag);

    /// Without a description the scene stays idle. One that loads assets needs at least one entry.
    virtual std::optional<SceneInitInfo> GetSceneInitInfo() { return SceneInitInfo(); }
    virtual void InitInfo() {}
    virtual void InitBefore() {}
    virtual void InitFinal() {}
    virtual void Destory() {}
    /// Destroys all registered assets; a scene that leaves some to the next one does less.
    virtual void ReleaseAssets();

    virtual void CallBackCheckOrientationOK() {}
    virtual void CallBackLoadingBefor() {}
    /// The LoadStage, and how much of it is done; (5, 1) once more when all entries are loaded.
    virtual void CallBackLoadingProcess(int /*iType*/, float /*process*/) {}
    /// The LoadStage, its counts, the entry's number from 1 and the number of entries.
    virtual void CallBackCurrentProcess(int /*iType*/, int /*iCurNum*/, int /*iCurLoadTotalNum*/,
                                        int /*iCurLoadFinishalNum*/, int /*iTotalNum*/) {}
    virtual void CallBaclLoadingError(const std::string& /*error*/, int /*iType*/) {}
    /// The base never calls it.
    virtual void CallBackLoadingFinal() {}
    virtual void CallBackEnterBackGround() {}
    /// Not after an absence of more than m_iBackGroundMaxTime.
    virtual void CallBackEnterForeGround() {}

    /// Override it to hold the set-up back, and call this one later.
    virtual void InitStart();
    virtual void InitAsset();
    virtual void InitMediator();
    virtual void InitCommand();
    virtual void InitMsgForwardCenter();
    /// After the default dispatch has started.
    virtual void InitOtherMsgForwardCenter() {}

    void CheckScreenOrientation();
    /// Starts loading the current entry.
    void LoadAsset();
    /// For a retry: loads the current entry again.
    void ReLoadAsset();
    /// For a retry after a stall in a zip stage: the current entry and all later ones fetch their packs one by one.
    void SkipRemainingZips(bool bNeedSave);
    void DoEnterBackGround();
    void DoEnterForeGround();

    /// Makes a mediator, or another receiver that is no component, which lives as long as this scene.
    template <class T, class... Args>
    Handle<T> NewMediator(Args&&... args) {
        auto mediator = std::make_unique<T>(std::forward<Args>(args)...);
        Handle<T> handle(mediator.get());
        m_ownedReceivers.push_back(std::move(mediator));
        return handle;
    }

    /// The active panels of the UI asset.
    std::vector<Handle<BasePanel>> m_lisComponents;
    MediatorList m_lisMediators;
    CommandList m_lisCommands;
    /// The index of the entry being loaded; their number, once all are.
    int m_iCurAssetLoadNum = 0;
    int m_iCurScreenOrientation = kLandscape;
    SceneInitInfo m_sceneInitInfo;
    /// In seconds.
    int m_iBackGroundMaxTime = 900;
    int m_iLoadingStackTimeOut = 15;
    /// The real time at which focus was lost.
    double m_fLastEnterBackGroundTime = 0;
    Handle<SimpleMsgDispatch> m_defaultMsgDispatch;
    bool m_bUseDefaultAutoAdaptUI = false;
    int m_iMaxOfLongSideOf720Short = 0;
    bool m_bLastHaveFocus = true;

private:
    struct LoadReport {
        int entry;
        int stage;
        int current;
        int total;
        float progress;

        bool operator==(const LoadReport&) const = default;
    };

    bool IsStalled(const LoadReport& report);

    /// The last report that differed from the one before it, and its real time.
    std::optional<LoadReport> m_lastLoadReport;
    double m_fLastLoadingStateTime = 0;
    std::vector<std::unique_ptr<Object>> m_ownedReceivers;
};

} // namespace billiards
