/*
 * Fills the player's profile window. OnCreate finds the labels and writes the id, nick name and
 * gender picture once, and OnStart adds the head icon. Show reads the money and the game figures
 * anew at every opening, so what changed since the last one is picked up.
 */
#include "lobby/panels/BLD_LobbyPlayerInfo.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/util/CommonMethod.h"
#include "lobby/kit/BLD_SoundManage.h"
#include "lobby/panels/BLD_LobbyText.h"
#include "lobby/player/BLD_PlayerNode.h"
#include "resources/avatars/HeadIcon.h"
#include "shell/data/GDUtil.h"

#include <fmt/core.h>

#include <algorithm>

namespace billiards {
namespace {

constexpr int kFemale = 1;
// The two zero-width spaces belong to the sprites' names.
constexpr const char* kGirlSprite = "8ball_grxx_\u200B\u200Bgender_girl";
constexpr const char* kBoySprite = "8ball_grxx_\u200B\u200Bgender_boy";

// Rich text gives label and figure a colour each within a single Text.
std::string LabelledFigure(BLD_LobbyText::Line label, const std::string& figure) {
    return fmt::format("<color=#426DABFF>{}</color><color=#B86291FF>{}</color>", BLD_LobbyText::GetText(label), figure);
}

// Whole percent, rounded down: 2 wins in 3 games give 66. No games give 0 instead of a division by
// zero, the product is taken in 64 bits so that large counts do not overflow, and the clamp holds
// inconsistent records within 0 to 100.
std::int64_t WinPercent(const OneUserGameInfoDef& record) {
    if (record.iAllGameNum <= 0)
        return 0;
    return std::clamp<std::int64_t>(std::int64_t{record.iWinNum} * 100 / record.iAllGameNum, 0, 100);
}

} // namespace

void BLD_LobbyPlayerInfo::OnCreate() {
    for (const char* button : {"BtnFullScreenClose", "RootNode_NoRank/ImgBg/btn_close"})
        BindButton(button, [this] { OnClick_Close(); });
    const Handle<Node> info = Part("RootNode_NoRank/ImgBg/PlayerInfoNode");
    m_textAllGameNum = TransformUtil::getComponent<Text>(info, "text_game_num");
    m_textWinRate = TransformUtil::getComponent<Text>(info, "text_win_rate");
    m_textMoney = TransformUtil::getComponent<Text>(info, "text_money");

    const FactoryPlayerNode& me = *GDUtil::myPlay();
    TransformUtil::getComponent<Text>(info, "text_id")->SetText(fmt::format("ID : {}", me.iUserID));
    TransformUtil::getComponent<Text>(info, "text_nick_name")->SetText(CommonMethod::GetHideNickName(me.szNickName));
    CommonMethod::ChangeSpriteFromAssets(TransformUtil::getComponent<Image>(info, "img_sex"),
                                         me.iSexType == kFemale ? kGirlSprite : kBoySprite);
    Hide();
}

void BLD_LobbyPlayerInfo::OnStart() {
    const FactoryPlayerNode& me = *GDUtil::myPlay();
    Part<HeadIcon>("RootNode_NoRank/ImgBg/HeadIcon/HeadIcon_Mask")->SetHeadIconInfo(me.iUserID, me.szShowUrl);
}

void BLD_LobbyPlayerInfo::Show() {
    BLD_SoundManage::PlayEffectSound("sound_8ball_profile");
    GetNode().SetActive(true);
    m_textMoney->SetText(CommonMethod::MoneyString(GDUtil::myPlay()->iMoney, MoneyFormat::kCommas));
    RefreshGameInfo();
}

void BLD_LobbyPlayerInfo::RefreshGameInfo() const {
    // Game count and win rate come from this one copy, so the two labels agree with each other.
    const OneUserGameInfoDef record = BLD_PlayerNode::GetBilliardsGameInfo();
    m_textAllGameNum->SetText(LabelledFigure(BLD_LobbyText::kGamesPlayed, std::to_string(record.iAllGameNum)));
    m_textWinRate->SetText(LabelledFigure(BLD_LobbyText::kWinRate, fmt::format("{}%", WinPercent(record))));
}

} // namespace billiards
