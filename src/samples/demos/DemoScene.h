#pragma once

#include "foundation/dispatch/Receivers.h"
#include "foundation/dispatch/SceneInitInfo.h"
#include "shell/scene/BaseScene.h"

#include <string>
#include <vector>

namespace billiards::samples {

/// What the demos share: packs that are downloaded with one retry, and a transport to the lobby service.
class DemoScene : public BaseScene {
public:
    bool IsGameLandspace() const { return m_iCurScreenOrientation != kPortrait; }

protected:
    struct DemoPack {
        const char* list;
        const char* tag;
        /// Below the download directory.
        const char* zip;
    };
    static constexpr DemoPack kCommonPack{"AssetBundlesPath", "common", "common.zip"};
    static constexpr DemoPack kGamesPack{"A_Game_AB_Path", "a_game_comm", "a_game_comm.zip"};

    /// Without `download`, the packs are taken from where an earlier visit has put them.
    static SceneInitInfo DescribeDemo(const std::vector<DemoPack>& packs, const std::string& skipZipTag, bool download);
    /// For InitBefore, after GDUtil::init: the lobby service's addresses and the base texts.
    static void InitSharedData();
    /// Starts the default dispatch, with the mediator as its one receiver.
    void StartLobbyServiceDispatch(Handle<IGameLogicMediator> mediator);
    /// A behaviour record with one of AppBehaviorDefine's values.
    static void RecordState(int value, const std::string& text);
    /// How much of the current pack is done when that much of a stage is.
    float ShareOfPack(int stage, float done);
    /// What the record of a load error starts with.
    virtual std::string LoadErrorPrefix() const { return {}; }

    void InitInfo() override;
    void CallBackLoadingBefor() override { m_bCurPartHaveZip = false; }
    /// The scene's first error loads the pack again, and its second quits.
    void CallBaclLoadingError(const std::string& error, int iType) override;

private:
    bool m_bCurPartHaveZip = false;
    int m_iLoadErrorCount = 0;
};

} // namespace billiards::samples
