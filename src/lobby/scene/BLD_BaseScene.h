#pragma once

#include "lobby/kit/BLD_LoadingLayer.h"
#include "shell/scene/BaseScene.h"

namespace billiards {

/// What the bootstrap, the lobby and both matches share: packs that load behind the loading layer, with a weighted bar
/// and one retry, and the steps of the set-up that they all take.
class BLD_BaseScene : public BaseScene {
public:
    /// The numbers in the error codes of a load that has failed twice.
    static constexpr int kLoaderFailed = 5;
    static constexpr int kUnzipStalled = 6;
    static constexpr int kZipStalled = 7;
    static constexpr int kZipStalledAgain = 8;
    static constexpr int kOtherStall = 9;

    /// "Terjadi kesalahan ..." with "[Err B5]" or the like; the letter tells the scene.
    static std::string LoadErrorText(char letter, int number);

protected:
    enum class PackSource {
        /// The folder that the login record names.
        HostFolder,
        /// The download servers.
        Download,
        /// Where earlier downloads have put it.
        Downloaded,
    };

    struct PackEntry {
        const char* list;
        const char* tag;
        /// Where the loading bar stands when this pack is in.
        float barEnd = 1;
        /// Its zip below the download directory, if it has one.
        std::string_view zip = {};
        int group = AssetGroup::kScene;
    };

    /// Appends a pack to the description; its loader and its objects live under the holder.
    void AddPack(SceneInitInfo& info, const Handle<Node>& holder, const PackEntry& pack, PackSource source);

    /// The second pack is starting, so the first, which holds the music, is in.
    virtual void StartLoadingMusic() {}
    /// The first load error, with its stage or kLoaderError, just before the pack is tried again.
    virtual void OnLoadRetry(int /*stage*/) {}
    /// The second. The number, 5 to 9, goes into the LoadErrorText; the detail is for the error report.
    virtual void GiveUpLoading(int number, const std::string& detail) = 0;

    /// For InitInfo: the stall time-out, the log viewer of the test configuration, landscape and the display defaults.
    void InitDisplay();
    /// For InitBefore, after GDUtil::init: avatars, the lobby service's addresses and the base texts.
    static void InitSharedData();
    /// Also for InitBefore: the sound switches, and the scene's packs as the source of clips.
    static void InitSounds();
    /// A dispatch for the lobby service, to which the caller adds receivers before it starts it.
    Handle<SimpleMsgDispatch> AddLobbyServiceDispatch();
    /// Makes and shows the loading layer, as a first load while that preference is 0. False when one exists already.
    static bool AddLoadingLayer(ShowType showType, std::string_view firstLoadKey);
    /// Puts the billiards message box behind CMsgBox.
    static void InstallMsgBox();

    /// Moves a loaded template to the end of a layer such as "UI Canvas/50". An empty name keeps the template's.
    /// Throws when the template is missing.
    static Handle<Node> PlaceAsset(const std::string& asset, std::string_view layerPath, std::string_view name = {});
    template <class T>
    static Handle<T> PlacePanel(const std::string& asset, std::string_view layerPath, std::string_view name = {}) {
        return PlaceAsset(asset, layerPath, name)->GetOrAddComponent<T>();
    }

    void CallBackLoadingBefor() override;
    void CallBackLoadingProcess(int iType, float process) override;
    void CallBaclLoadingError(const std::string& error, int iType) override;
    /// Only the scene's own group: the loading layer's stays.
    void ReleaseAssets() override;

private:
    float BarStart() const;

    /// Each pack's barEnd.
    std::vector<float> m_listEachPartPercent;
    bool m_bCurPartHaveZip = false;
    int m_iLoadErrorCount = 0;
};

} // namespace billiards
