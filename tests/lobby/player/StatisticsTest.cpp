/*
 * Covers the player's record across games and scenes. The first test adds results to the static
 * statistics of both games; the second moves between scenes, each of which makes a new player
 * record, and checks what the lobby's record takes from the one before it.
 */
#include "engine/scene/World.h"
#include "lobby/Lobby.h"
#include "lobby/kit/SceneConstants.h"
#include "lobby/player/BLD_PlayerNode.h"
#include "lobby/table/AG_GlobalParams.h"
#include "shell/Shell.h"
#include "shell/data/GDUtil.h"
#include "shell/data/GlobeData.h"
#include "tests/lobby/TestGame.h"
#include "tests/support/SceneFixture.h"

#include <gmock/gmock.h>

namespace billiards {
namespace {
TEST(Statistics, GamesCountOnlyOnceTheServiceHasAnsweredAndAddUpOverBothGames) {
    BLD_PlayerNode::ClearGameInfo();
    // Until IsHaveGameInfo is set a finished game is dropped, and asking for its entry gives null.
    BLD_PlayerNode::AddGameInfoByGaming(37, true, 5000);
    EXPECT_EQ(BLD_PlayerNode::GetGameInfo(37), nullptr);

    BLD_PlayerNode::IsHaveGameInfo = true;
    BLD_PlayerNode::AddGameInfo({1009, 3, 2, "1200"});
    BLD_PlayerNode::AddGameInfoByGaming(1009, true, 800);
    // A loss counts as a game but leaves the highest win at "0".
    BLD_PlayerNode::AddGameInfoByGaming(37, false, -9000);
    EXPECT_EQ(BLD_PlayerNode::GetGameInfo(1009)->szMaxWinMoney, "1200");
    EXPECT_EQ(BLD_PlayerNode::GetGameInfo(37)->szMaxWinMoney, "0");

    BLD_PlayerNode::AddGameInfoByGaming(37, true, 1500);
    const OneUserGameInfoDef total = BLD_PlayerNode::GetBilliardsGameInfo();
    // Game 1009 has 3 + 1 games with 2 + 1 wins, and game 37 has 2 games with 1 win. That makes 6
    // and 4, and the highest win is the larger of 1200 and 1500.
    EXPECT_EQ(std::tuple(total.iAllGameNum, total.iWinNum, total.szMaxWinMoney), std::tuple(6, 4, "1500"));
}

/// Scenes that only make their records, as every scene does when it starts.
struct PlayerRecords : SceneFixture {
    // Both resets come before the login is written, so no record of an earlier test is left to
    // take over.
    PlayerRecords() {
        shell::Reset();
        lobby::Reset();
        GlobeData::GetInstance().m_pKinetUserLoginData = {.iUserID = 7, .szNickName = "Ann", .liMoney = 100};
    }
    // The record's type is the scene's choice: loading the scene replaces the current player with
    // a Player.
    template <class Player>
    void Enter(const std::string& scene) {
        world.AddScene(scene, [] { GDUtil::init<Player, FactoryTableItem, AG_GlobalParams>(); });
        world.LoadScene(scene);
        world.Step(0);
    }
    static Handle<BLD_PlayerNode> Lobby() { return GDUtil::MyPlay<BLD_PlayerNode>(); }
};

TEST_F(PlayerRecords, TheLobbyTakesOverTheMatchsRecordButNotTheSampleGamesMoney) {
    Enter<TestPlayer>("Match");
    GDUtil::myPlay()->iMoney = 900;
    const auto handOver = GDUtil::MyPlay<TestPlayer>()->handOver;
    Enter<BLD_PlayerNode>(SceneConstants::LobbyScene);
    EXPECT_EQ(Lobby()->iMoney, 900);
    // The hand-over is compared as a pointer: the lobby must hold the match's own object.
    EXPECT_EQ(Lobby()->GetBackLobbyData(), handOver);

    // AG_PlayerNode offers no hand-over, so the lobby has none afterwards, but the money still
    // passes through.
    Enter<AG_PlayerNode>("Plain");
    Enter<BLD_PlayerNode>(SceneConstants::LobbyScene);
    EXPECT_EQ(Lobby()->iMoney, 900);
    EXPECT_FALSE(Lobby()->GetBackLobbyData());

    // The player type is the same as in "Match" and only the scene's name differs. The lobby then
    // starts again from the login, whose nickname also serves as the user name.
    Enter<TestPlayer>("SampleGame");
    GDUtil::myPlay()->iMoney = 5;
    Enter<BLD_PlayerNode>(SceneConstants::LobbyScene);
    EXPECT_EQ(std::tuple(Lobby()->iMoney, Lobby()->szUserName, Lobby()->szNickName), std::tuple(100, "Ann", "Ann"));
}

} // namespace
} // namespace billiards
