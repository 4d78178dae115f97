#pragma once

#include "engine/core/Log.h"
#include "lobby/scene/BLD_BaseScene.h"
#include "match/scene/MatchLayers.h"

namespace billiards {

class MatchMediator;

/// What the scenes of both games share: it loads the packs, lets the game place its panels, connects, and turns a loss
/// of focus or an exception into what the player should see.
class MatchScene : public BLD_BaseScene {
public:
    /// Empty outside a match scene.
    static inline Handle<MatchScene> Instance;

    static void BackToLobby();
    /// Replaces the game server's transport by one to the server that GlobeData now names. It connects at once.
    void ChangeServer();
    /// Starts the network, which has waited for the first-play guide.
    void CallBack_GuideEnd();

    static void ApplyCameraAndQuality();

    void OnCreate() override;
    void OnFrame() override;
    void OnFocus(bool hasFocus) override { SimulateBackForceGround(hasFocus); }

protected:
    struct Traits {
        ShowType showType;
        /// The preference that says that the packs have been loaded before.
        const char* loadedKey;
        const char* statisticsTag;
        /// Sent with the authentication: the first only in the test configuration.
        const char* testVersion;
        int newGameVersion;
        /// The built-in template with the game's developer tools.
        const char* testOverlay;
        /// Whether the canvases follow the screen's shape (AdaptUI_Default), or keep what the scene's UI gives them.
        bool adaptsCanvases = true;
    };

    /// `firstStart` is the game's flag for the whole process.
    MatchScene(const Traits& traits, bool& firstStart) : m_traits(traits), m_firstStart(firstStart) {}

    /// Makes the game's table item, player node and sender.
    virtual void InitGameData() = 0;
    virtual Handle<MatchMediator> CreateController() = 0;
    virtual void AddPacks(SceneInitInfo& info, const Handle<Node>& holder) = 0;
    /// Gives the controller its views and panels.
    virtual void PlacePanels(MatchMediator& controller) = 0;
    virtual void AddQualityManage() = 0;
    /// What an error report says beside the exception's text.
    virtual std::string ExtraErrorInfo(const std::string& /*report*/) const { return {}; }

    /// The panels that both games take from the same templates.
    static void PlaceSharedPanels(MatchMediator& controller);
    /// Like PlacePanel, and sorted into its layer.
    template <class T>
    static Handle<T> PlaceSorted(const std::string& asset, PanelLayer layer, std::string_view name = {}) {
        return SortInto(PlaceAsset(asset, layer.canvas, name), layer)->GetOrAddComponent<T>();
    }
    /// A panel that builds its own content.
    template <class T>
    static Handle<T> NewPanel(const std::string& name, PanelLayer layer) {
        return SortInto(NewLayerNode(name, layer.canvas), layer)->AddComponent<T>();
    }

    Handle<MatchMediator> m_controller;
    int m_iGameID = 0;
    bool m_bHaveFocus = true;

private:
    void InitInfo() override;
    void InitBefore() override;
    std::optional<SceneInitInfo> GetSceneInitInfo() override;
    void StartLoadingMusic() override;
    void OnLoadRetry(int stage) override;
    void GiveUpLoading(int number, const std::string& detail) override;
    void InitStart() override;
    void InitAsset() override;
    void InitMediator() override;
    void InitOtherMsgForwardCenter() override { m_bBeginConnectNet = true; }
    void CallBackLoadingFinal() override;
    void Destory() override;

    void CallBack_ShowLoadOK();
    void PlaceTestOverlay() const;
    void CheckScreen_Step1();
    void SimulateBackForceGround(bool bFocus);
    void HandleEngineLog(const LogEntry& entry);
    void BackLobbyWithError(std::string strErrMsg, const std::string& strException, std::string streExInfo);
    static void AimAtEnterServer();
    /// Raises the panel's sorting orders by the layer's. One that lies above the rest of its canvas gets a canvas of
    /// its own.
    static Handle<Node> SortInto(Handle<Node> panel, PanelLayer layer);
    static Handle<Node> NewLayerNode(const std::string& name, std::string_view layerPath);

    Traits m_traits;
    bool& m_firstStart;
    Log::Hook m_exceptionHook;
    bool m_bLoadingOk = false;
    bool m_bBeginConnectNet = false;
    bool m_isLeavingWithError = false;
    double m_fEnterBackGroundTime = 0;
    Vector2 m_checkedScreen;
};

} // namespace billiards
