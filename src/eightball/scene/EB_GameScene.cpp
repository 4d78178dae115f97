/*
 * Fits the shared match scene to eight-ball by filling in its hooks: the data types, the
 * controller, the asset packs, the quality component and the panels. Panels are placed on the
 * canvas or in a sorted layer and handed to the controller through its fields, which is how the
 * match logic reaches them. The guide is the exception: it stays off the controller and talks to
 * the mediator through events. Error reports gain a short suffix with the game id and, for two
 * handlers, the controller's progress tags.
 */
#include "eightball/scene/EB_GameScene.h"

#include "eightball/controller/EB_LogicMediator.h"
#include "eightball/panels/banners/EB_GameAniLayer.h"
#include "eightball/panels/chat/EB_Chat.h"
#include "eightball/panels/controls/EB_Controls.h"
#include "eightball/panels/detail/EB_PlayerDetailLayer.h"
#include "eightball/panels/guide/EB_GuideLayer.h"
#include "eightball/panels/hud/EB_GameMainUI.h"
#include "eightball/panels/matching/EB_MatchLayer.h"
#include "eightball/panels/result/EB_GameResultManage.h"
#include "eightball/panels/rules/EB_RuleLayer.h"
#include "eightball/protocol/EB_SendMsg.h"
#include "eightball/protocol/EB_TableItem.h"
#include "eightball/view3d/EB_3D_Scene.h"
#include "lobby/BLD_Define.h"
#include "resources/packs/AssetUtil.h"
#include "resources/registries/UISpriteAtlas.h"
#include "shell/data/GDUtil.h"

namespace billiards {

EB_GameScene::EB_GameScene()
    : MatchScene({.showType = ShowType::ST_8BALL,
                  .loadedKey = "8ball_first_loaded",
                  .statisticsTag = BLD_Define::BHV_TEMP_C_8BALL,
                  .testVersion = "V1.01",
                  .newGameVersion = 1,
                  .testOverlay = "Prefabs/TestOverlay"},
                 m_bFirstStart) {}

void EB_GameScene::InitGameData() {
    GDUtil::init<EB_PlayerNode, EB_TableItem, EB_GlobalParams>();
    // The handle is dropped, as the call is made only for its effect on the shared sender slot.
    EB_SendMsg::GetInstance();
}

Handle<MatchMediator> EB_GameScene::CreateController() {
    return NewMediator<EB_LogicMediator>();
}

void EB_GameScene::AddPacks(SceneInitInfo& info, const Handle<Node>& holder) {
    // The packs are added in this order, and the figure beside each rises with it and ends at 1.
    // An entry that is inserted or moved should keep that sequence rising.
    static constexpr PackEntry kPacks[] = {
        {"BLD_AB_Path_Lobby", "billiards_game_loading_sound", 0.05f},
        {"AssetBundlesPath", "common", 0.15f},
        {"A_Game_AB_Path", "a_game_comm", 0.25f},
        {"BLD_AB_Path_Lobby", "billiards_common", 0.35f},
        {"BLD_AB_Path_Lobby", "billiards_game_comm", 0.7f},
        {"BLD_AB_Path_8Ball", "billiards_game_8ball", 1},
    };
    for (const PackEntry& pack : kPacks)
        AddPack(info, holder, pack, PackSource::HostFolder);
}

void EB_GameScene::AddQualityManage() {
    GetNode().AddComponent<EB_QualityManage>();
}

void EB_GameScene::PlacePanels(MatchMediator& controller) {
    // The atlases are registered ahead of the panels, so they are already known while the panels
    // are being created.
    for (const char* atlas : {"8ball_PlayerDetail_ui_res", "8ball_Main_ui_res", "8ball_Combo_ui_res",
                              "8ball_spralt_game_comm_ui_res", "8ball_Chat_ui_res"})
        UISpriteAtlas::AddSpriteAtlas(atlas, AssetGroup::kScene);

    // The component belongs on a child of the placed asset, not on its root, and one that the
    // asset already carries is reused. The result of Find is used at once, so the asset must
    // contain that child.
    controller.m_ballMoveTouchLayer = PlaceAsset("8ball_BallMove", MatchLayers::kHud.canvas, "BallMoveTouchLayer")
                                          ->Find("BallMoveTouchPanel")
                                          ->GetOrAddComponent<EB_BallMoveTouchLayer>();
    controller.m_gameMainUI = PlacePanel<EB_GameMainUI>("8ball_GameMain_UI", MatchLayers::kHud.canvas, "MainUI");
    controller.m_chatAniLayer = PlaceSorted<EB_ChatAniLayer>("8ball_ChatTextTip", MatchLayers::kChatBubbles);
    const auto props = NewPanel<EB_FaceAniLayer>("Face_Ani_Layer", MatchLayers::kProps);
    // The order is set through the local handle, before the controller receives the layer.
    props->BaseOrder = 20;
    controller.m_faceAniLayer = props;
    controller.m_playerDetailInfoLayer =
        PlaceSorted<EB_PlayerDetailLayer>("8ball_GameUserInfo_Layer", MatchLayers::kPlayerCard);
    controller.m_matchLayer = PlaceSorted<EB_MatchLayer>("8ball_Match_Layer", MatchLayers::kScreens, "Match_Layer");
    controller.m_chatLayer = PlaceSorted<EB_ChatLayer>("8ball_Chat_UI", MatchLayers::kScreens, "Chat_Layer");
    // The rule layer is optional. When the asset is absent the controller's field is left as it
    // was, so code that opens the rules must allow for having no layer.
    if (AssetUtil::GetNode(AssetGroup::kScene, "8ball_Rule_Layer"))
        controller.m_ruleLayer = PlaceSorted<EB_RuleLayer>("8ball_Rule_Layer", MatchLayers::kDialogs, "Rule_Layer");
    PlaceSharedPanels(controller);
    controller.m_gameResultManage = NewPanel<EB_GameResultManage>("Game_Result_Manage", MatchLayers::kScreens);
    controller.m_gameAniLayer = NewPanel<EB_GameAniLayer>("Game_Ani_Layer", MatchLayers::kBanners);
    // The guide comes last because its steps act through the mediator on panels that have to be in
    // place by then.
    if (EB_GuideLayer::IsNeedShowGuide())
        PlaceGuide();
}

void EB_GameScene::PlaceGuide() {
    const auto guide = PlaceSorted<EB_GuideLayer>("8ball_Teach_Layer", MatchLayers::kGuide);
    // Both handlers look the mediator up when the event fires and keep no handle of their own, so
    // it must still exist at that time.
    guide->onShowStep.Add(this, [](int step) { EB_LogicMediator::GetInstance()->ShowByGuideStep(step); });
    guide->onEnd.Add(this, [this] {
        // The mediator finishes its part of the guide before the scene's own callback runs.
        EB_LogicMediator::GetInstance()->ShowGuideEnd();
        CallBack_GuideEnd();
    });
}

// The handler's name in the report picks the tag, and the first match wins. In game 1009 with
// focus and a tag of 3, a report naming HandleHitServer yields "[1009][0][True]-[3]", and one
// naming HandlePlayerLeaveTableNotice yields "[1009][1][True][3]". Any other report gets the game
// id alone.
std::string EB_GameScene::ExtraErrorInfo(const std::string& report) const {
    std::string info = fmt::format("[{}]", m_iGameID);
    const char* focus = m_bHaveFocus ? "True" : "False";
    if (report.find("HandleHitServer") != std::string::npos)
        info += fmt::format("[0][{}]-[{}]", focus, m_controller->m_iExceptionTag_HitServer);
    else if (report.find("HandlePlayerLeaveTableNotice") != std::string::npos)
        info += fmt::format("[1][{}][{}]", focus, m_controller->m_iExceptionTag_PlayerLeave);
    return info;
}

} // namespace billiards
