/*
 * Fills a player's box with the money and the icons of the player's seven balls. The group is not
 * stored here: FirstBallOfGroup works it out from the table on each call, for the full refresh and
 * for a single potted ball alike. OnCreate has to run first, since it makes the icons and finds
 * the money text.
 */
#include "eightball/panels/hud/EB_PlayerInfo.h"

#include "eightball/protocol/EB_TableItem.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "foundation/util/CommonMethod.h"

namespace billiards {
namespace {

constexpr int kGroupIconCount = 7;
constexpr Color kPottedIconColor = Color::White() * 0.4f;

} // namespace

void EB_PlayerInfo::OnCreate() {
    PlayerInfo::OnCreate();
    CreateBallIcons(kGroupIconCount);
    m_textMoney = Part<Text>("Jinbi/Text");
}

void EB_PlayerInfo::RefreshInfo(const AG_PlayerNode& playerNode) {
    PlayerInfo::RefreshInfo(playerNode);
    m_textMoney->SetText(CommonMethod::MoneyString(playerNode.iMoney, MoneyFormat::kThreeDigits));
}

std::optional<int> EB_PlayerInfo::FirstBallOfGroup() const {
    const Handle<EB_TableItem> table = EB_TableItem::Instance();
    if (!m_playerNode || !table->IsDiffBall())
        return std::nullopt;
    // One group starts at ball 1 and the other just after the eight, which belongs to neither.
    return table->IsPlayerHitSmall(m_playerNode->ServerTablePos) ? 1 : EB_TableItem::kEightId + 1;
}

void EB_PlayerInfo::RefreshBallInfo() {
    if (!m_playerNode)
        return;
    // Without a player the icons stay as they are; with one but no groups yet, they are cleared.
    const std::optional<int> first = FirstBallOfGroup();
    if (!first)
        return ClearAllBallInfo();
    // Icons count from 0: for the group from ball 1, icons 0 to 6 show balls 1 to 7.
    for (int index = 0; index < kGroupIconCount; ++index)
        ShowBall(index, *first + index, EB_TableItem::Instance()->IsBallOnTable(*first + index));
}

void EB_PlayerInfo::SetBallIntoPocket(int iBallID) {
    // Does nothing while there is no group. With first ball 1, ball 3 dims icon 2.
    if (const std::optional<int> first = FirstBallOfGroup())
        ShowBall(iBallID - *first, iBallID, false);
}

void EB_PlayerInfo::ShowBall(int iIndex, int iBallID, bool bIsOnTable) {
    // The picture's name ends in the ball's number, so ball 3 uses "8ball_game_top_ball3".
    ShowBallIcon(iIndex, fmt::format("8ball_game_top_ball{0}", iBallID),
                 bIsOnTable ? Color::White() : kPottedIconColor);
}

} // namespace billiards
