/*
 * Assembles a snooker match for MatchScene: settings, table state, controller, asset packs and
 * panels. InitGameData names the snooker types behind the shared table state, which the panels
 * read through SNK_TableItem::Instance(), so it has to run before they do. PlacePanels then
 * creates the panels and stores them in the controller's fields, through which the controller
 * reaches them.
 */
#include "snooker/scene/SNK_GameScene.h"

#include "lobby/BLD_Define.h"
#include "lobby/kit/BLD_RuleLayer.h"
#include "resources/registries/UIFont.h"
#include "resources/registries/UISpriteAtlas.h"
#include "shell/data/GDUtil.h"
#include "snooker/controller/SNK_LogicMediator.h"
#include "snooker/panels/banners/SNK_GameAniLayer.h"
#include "snooker/panels/chat/SNK_Chat.h"
#include "snooker/panels/controls/SNK_Controls.h"
#include "snooker/panels/detail/SNK_PlayerDetailLayer.h"
#include "snooker/panels/hud/SNK_GameMainUI.h"
#include "snooker/panels/matching/SNK_MatchLayer.h"
#include "snooker/panels/result/SNK_GameResultManage.h"
#include "snooker/protocol/SNK_SendMsg.h"
#include "snooker/protocol/SNK_TableItem.h"
#include "snooker/view3d/SNK_3D_Scene.h"

namespace billiards {
namespace {

/// Lets the controller use the lobby's rules panel.
class SharedRulePanel final : public Component, public IRulePanel {
public:
    // Reuses a rules layer that the node already has, or adds one. Show and Hide use m_layer
    // unchecked, so this has to run first.
    void OnCreate() override { m_layer = GetNode().GetOrAddComponent<BLD_RuleLayer>(); }
    void Show(int iGameID) override { m_layer->Show(iGameID); }
    void Hide() override { m_layer->Hide(); }

private:
    Handle<BLD_RuleLayer> m_layer;
};

} // namespace

// Designated initialisers must keep the order in which the settings struct declares its fields, or
// this does not compile.
SNK_GameScene::SNK_GameScene()
    : MatchScene({.showType = ShowType::ST_SNOOKER,
                  .loadedKey = "snooker_first_loaded",
                  .statisticsTag = BLD_Define::BHV_TEMP_C_SNOOKER,
                  .testVersion = "V1.03",
                  .newGameVersion = 0,
                  .testOverlay = "Prefabs/SnookerTestOverlay",
                  // The viewport band of CheckScreen_Step1 and the borders fit the screen; the canvases keep their own.
                  .adaptsCanvases = false},
                 m_bFirstStart) {}

void SNK_GameScene::InitGameData() {
    GDUtil::init<SNK_PlayerNode, SNK_TableItem, SNK_GlobalParams>();
    // Called for its effect, as the result is dropped: it has snooker's sender take the shared
    // slot if that is free.
    SNK_SendMsg::GetInstance();
}

Handle<MatchMediator> SNK_GameScene::CreateController() {
    return NewMediator<SNK_LogicMediator>();
}

void SNK_GameScene::AddPacks(SceneInitInfo& info, const Handle<Node>& holder) {
    // Only the loading sound, billiards_game_comm and snooker's own pack follow this choice; the
    // other three are asked for as already downloaded even on a first start.
    const PackSource fresh = m_bFirstStart ? PackSource::Download : PackSource::Downloaded;
    AddPack(info, holder, {"BLD_AB_Path_Lobby", "billiards_game_loading_sound", 0.05f}, fresh);
    AddPack(info, holder, {"AssetBundlesPath", "common", 0.15f}, PackSource::Downloaded);
    AddPack(info, holder, {"A_Game_AB_Path", "a_game_comm", 0.25f}, PackSource::Downloaded);
    AddPack(info, holder, {"BLD_AB_Path_Lobby", "billiards_common", 0.35f}, PackSource::Downloaded);
    AddPack(info, holder, {"BLD_AB_Path_Lobby", "billiards_game_comm", 0.7f}, fresh);
    AddPack(info, holder, {"BLD_AB_Path_Snooker", "billiards_game_snooker", 1, "billiards/billiards_game_snooker.zip"},
            fresh);
}

void SNK_GameScene::AddQualityManage() {
    GetNode().AddComponent<SNK_QualityManage>();
}

void SNK_GameScene::PlacePanels(MatchMediator& controller) {
    // Fonts and atlases are registered ahead of the panels, so that a panel looking one up while
    // it is created can find it. SNK_PlayerInfo names both fonts for its badges.
    for (const char* font : {"snooker_num3", "snooker_num4"})
        UIFont::AddFont(font, AssetGroup::kScene);
    for (const char* atlas : {"snooker_Chat_ui_res", "snooker_Combo_ui_res", "snooker_Main_ui_res"})
        UISpriteAtlas::AddSpriteAtlas(atlas, AssetGroup::kScene);

    // The touch component goes on the child BallMoveTouchPanel, not on the root of the placed
    // asset.
    controller.m_ballMoveTouchLayer = PlaceAsset("snooker_BallMove", MatchLayers::kHud.canvas, "BallMoveTouchLayer")
                                          ->Find("BallMoveTouchPanel")
                                          ->GetOrAddComponent<SNK_BallMoveTouchLayer>();
    controller.m_gameMainUI = PlacePanel<SNK_GameMainUI>("snooker_GameMain_UI", MatchLayers::kHud.canvas, "MainUI");
    controller.m_chatAniLayer = PlaceSorted<SNK_ChatAniLayer>("snooker_ChatTextTip", MatchLayers::kChatBubbles);
    // Held in a local first so that BaseOrder is set before the controller gets the layer.
    const auto props = NewPanel<SNK_FaceAniLayer>("Face_Ani_Layer", MatchLayers::kProps);
    props->BaseOrder = 20;
    controller.m_faceAniLayer = props;
    controller.m_playerDetailInfoLayer =
        PlaceSorted<SNK_PlayerDetailLayer>("snooker_GameUserInfo_Layer", MatchLayers::kPlayerCard);
    controller.m_matchLayer = PlaceSorted<SNK_MatchLayer>("8ball_Match_Layer", MatchLayers::kScreens, "Match_Layer");
    controller.m_chatLayer = PlaceSorted<SNK_ChatLayer>("snooker_Chat_UI", MatchLayers::kScreens, "Chat_Layer");
    controller.m_ruleLayer = PlaceSorted<SharedRulePanel>("8ball_Rule_Layer", MatchLayers::kDialogs, "Rule_Layer");
    PlaceSharedPanels(controller);
    // No asset is named here, since SNK_GameResultManage adds the SNK_GameResult panel itself to
    // the node that it is handed.
    controller.m_gameResultManage = NewPanel<SNK_GameResultManage>("Game_Result_Manage", MatchLayers::kScreens);
    controller.m_gameAniLayer = NewPanel<SNK_GameAniLayer>("Game_Ani_Layer", MatchLayers::kBanners);
}

} // namespace billiards
