/*
 * Fills a snooker player's box from the table state: the ball on as a strip of icons, and the best
 * break as a badge. ShowPlayerHighestScore also ties the box to its player, and RefreshBallInfo
 * does nothing while that link is empty. Neither method clears the strip, so a caller has to do
 * that before showing a new ball on.
 */
#include "snooker/panels/hud/SNK_PlayerInfo.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Font.h"
#include "resources/packs/AssetUtil.h"
#include "resources/registries/UISpriteAtlas.h"
#include "shell/scene/AssetGroup.h"
#include "snooker/protocol/SNK_TableItem.h"

#include <algorithm>

namespace billiards {
namespace {

constexpr int kStripIconCount = 6;

struct BreakBadge {
    int lowestBreak;
    const char* sprite;
    const char* font;
    float numberY;
};

// Searched from the top for the first row that the break reaches, so the highest threshold must
// stay first: 75 takes the 61 row, 50 the 41 row, and 40 none.
constexpr std::array<BreakBadge, 2> kBreakBadgesFromBest{{
    {61, "snooker_game_dg2", "snooker_num4", -7.45f},
    {41, "snooker_game_dg1", "snooker_num3", -4.45f},
}};

std::string StripIconName(int target) {
    return "snooker_game_topball_" + std::to_string(target);
}

} // namespace

void SNK_PlayerInfo::OnCreate() {
    PlayerInfo::OnCreate();
    CreateBallIcons(kStripIconCount);
    m_imgRecord = Part<Image>("Record");
    m_txtRecordNum = Part<Text>("Record/Num");
    Part("LevelIcon")->SetActive(false);
}

void SNK_PlayerInfo::RefreshBallInfo() {
    if (!m_playerNode)
        return;
    const int target = SNK_TableItem::Instance()->iPlayerNextBallIndex;
    // A red (0) or a single colour (2 to 7) takes one icon, named by the target itself. Any colour
    // (1) has no icon of its own and fills all six, with names ending in 2 to 7.
    if (target != SNK_TableItem::kTargetAnyColour)
        return ShowBallIcon(0, StripIconName(target));
    for (int index = 0; index < kStripIconCount; ++index)
        ShowBallIcon(index, StripIconName(SNK_TableItem::SCORE_BALL_YELLOW + index));
}

void SNK_PlayerInfo::ShowPlayerHighestScore(int iLocalTablePos) {
    const Handle<SNK_PlayerNode> player = SNK_TableItem::Instance()->LocalPlayer<SNK_PlayerNode>(iLocalTablePos);
    m_playerNode = player;
    const int record = player ? player->m_iHighestComboRecord : 0;
    const auto badge = std::ranges::find_if(kBreakBadgesFromBest,
                                            [record](const BreakBadge& row) { return record >= row.lowestBreak; });
    m_imgRecord->GetNode().SetActive(badge != kBreakBadgesFromBest.end());
    if (badge == kBreakBadgesFromBest.end())
        return;
    m_imgRecord->SetSprite(UISpriteAtlas::GetSprite(badge->sprite));
    m_txtRecordNum->SetFont(AssetUtil::GetAsset<Font>(AssetGroup::kScene, badge->font));
    m_txtRecordNum->SetText(std::to_string(record));
    m_txtRecordNum->GetNode().SetLocalPosition({0, badge->numberY, 0});
}

} // namespace billiards
