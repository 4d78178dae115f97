#include "lobby/player/BLD_PlayerNode.h"

#include <gmock/gmock.h>

namespace billiards {
namespace {

TEST(Statistics, GamesCountOnlyOnceTheServiceHasAnsweredAndAddUpOverBothGames) {
    BLD_PlayerNode::ClearGameInfo();
    BLD_PlayerNode::AddGameInfoByGaming(37, true, 5000);
    EXPECT_EQ(BLD_PlayerNode::GetGameInfo(37), nullptr);

    BLD_PlayerNode::IsHaveGameInfo = true;
    BLD_PlayerNode::AddGameInfo({1009, 3, 2, "1200"});
    BLD_PlayerNode::AddGameInfoByGaming(1009, true, 800);
    BLD_PlayerNode::AddGameInfoByGaming(37, false, -9000);
    EXPECT_EQ(BLD_PlayerNode::GetGameInfo(1009)->szMaxWinMoney, "1200");
    EXPECT_EQ(BLD_PlayerNode::GetGameInfo(37)->szMaxWinMoney, "0");

    BLD_PlayerNode::AddGameInfoByGaming(37, true, 1500);
    const OneUserGameInfoDef total = BLD_PlayerNode::GetBilliardsGameInfo();
    EXPECT_EQ(std::tuple(total.iAllGameNum, total.iWinNum, total.szMaxWinMoney), std::tuple(6, 4, "1500"));
}

} // namespace
} // namespace billiards
