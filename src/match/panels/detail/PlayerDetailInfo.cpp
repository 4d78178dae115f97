/*
 * Fills one player's card from the record that the table keeps for a seat. Build finds the parts
 * and makes the prop buttons once. Show then looks up the player, writes the texts and pictures,
 * and aims the buttons at that seat. Parts are looked up below m_parts, which is why Build has to
 * come first.
 */
#include "match/panels/detail/PlayerDetailInfo.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/input/EventTrigger.h"
#include "foundation/util/CommonMethod.h"
#include "lobby/table/AG_GameText.h"
#include "lobby/table/AG_TableItem.h"
#include "match/panels/FillGrid.h"
#include "match/panels/detail/PlayerEmotion.h"
#include "resources/avatars/HeadIcon.h"

#include <fmt/format.h>

namespace billiards {
namespace {

constexpr float kPropButtonPitch = 76;
constexpr int kGirlSexType = 1;

/// In whole per cent, rounded down.
std::int64_t WinRateOf(const AG_PlayerNode& player) {
    // Two wins in three games give 66, and no games give 0 instead of a division by zero. The
    // product is formed in 64 bits so that a large win count can't overflow it.
    return player.AllNum > 0 ? std::int64_t{player.WinNum} * 100 / player.AllNum : 0;
}

} // namespace

void PlayerDetailInfo::Build(const Style& style) {
    m_style = style;
    m_parts = GetNode().Find(style.partsPath);
    // The trigger gets no handlers here. It takes the touches on the card, which would otherwise
    // reach the layer and close it.
    m_parts->Find("SwallowTouchArea")->GetOrAddComponent<EventTrigger>();
    m_parts->Find("HeadIcon/HeadIcon_Mask")->GetOrAddComponent<HeadIcon>();
    AddPropRow(1, 0);
    AddPropRow(1 + Prop::kSetSize, Prop::kFirstVipId);
}

void PlayerDetailInfo::AddPropRow(int firstButton, int firstProp) {
    const Handle<Node> first = m_parts->Find(fmt::format("Button_DJ/{}", firstButton));
    if (!first)
        return;
    const auto nodes = FillGrid(first, Prop::kSetSize, Prop::kSetSize, {kPropButtonPitch, 0});
    for (int slot = 0; slot < Prop::kSetSize; ++slot) {
        // Names go on from the first button's number: in a row that starts at 1, slot 2 is named
        // "3".
        nodes[slot]->SetName(std::to_string(firstButton + slot));
        m_propButtons.push_back(nodes[slot]->AddComponent<PlayerEmotion>());
        // Each id from firstProp to firstProp + kSetSize - 1 has to exist, as the result of Find
        // is dereferenced directly.
        m_propButtons.back()->SetProp(*Prop::Find(firstProp + slot));
    }
}

void PlayerDetailInfo::Show(int iLocalTablePos) {
    // Hiding first means that an empty seat doesn't leave the previous player's card on show.
    Hide();
    const auto player = AG_TableItem::Instance()->LocalPlayer<AG_PlayerNode>(iLocalTablePos);
    if (!player)
        return;
    GetNode().SetActive(true);
    ShowProfile(*player, iLocalTablePos == AG_TableItem::kMyLocalPos);
    // A button reads its target when it is clicked, so setting the field is enough to aim it anew.
    for (const Handle<PlayerEmotion>& button : m_propButtons)
        button->LocalTablePos = iLocalTablePos;
}

void PlayerDetailInfo::ShowProfile(const AG_PlayerNode& player, bool isOwn) const {
    SetText("Text_Name", CommonMethod::GetHideNickName(player.szNickName));
    SetText("TextMoney", CommonMethod::MoneyString(player.iMoney, MoneyFormat::kThreeDigits));
    SetText("Text_Num", fmt::format("<color=#426DABFF>{0}</color><color=#B86291FF>{1}</color>",
                                    AG_GameText::GetText(m_style.gamesText), player.AllNum));
    SetText("Text_WinRate", fmt::format("<color=#426DABFF>{0}</color><color=#B86291FF>{1}%</color>",
                                        AG_GameText::GetText(m_style.winRateText), WinRateOf(player)));
    if (m_style.showsUserId) {
        const int id = player.iUserID;
        // Only the own id is shown in full.
        SetText("Text_ID", fmt::format("ID:{0}", isOwn ? std::to_string(id) : CommonMethod::GetHideIDString(id)));
    }
    // Any value other than kGirlSexType gets the boy's icon.
    CommonMethod::ChangeSpriteFromAssets(
        m_parts->Find<Image>("ImgSexType"),
        player.iSexType == kGirlSexType ? "8ball_grxx_gender_girl" : "8ball_grxx_gender_boy", true);
    m_parts->Find<HeadIcon>("HeadIcon/HeadIcon_Mask")->SetHeadIconInfo(player.iUserID, player.szShowUrl);
}

void PlayerDetailInfo::SetText(std::string_view path, std::string text) const {
    m_parts->Find<Text>(path)->SetText(std::move(text));
}

} // namespace billiards
