/*
 * Runs the client inside the test process and checks what it leaves: the quit record, the log and
 * the screen. The constructor installs the test game before a test body starts; the fixture then
 * launches a login and runs the client until a condition holds or it quits.
 */
#include "engine/packs/PackCheck.h"
#include "foundation/wire/DataPackDefault.h"
#include "foundation/wire/FactoryMessage.h"
#include "foundation/wire/XConvert.h"
#include "shell/host/AppBackCocosManager.h"
#include "tests/foundation/Loopback.h"
#include "tests/host/game/TestGame.h"
#include "tests/support/ClientFixture.h"

namespace billiards {
namespace {

using namespace testing;

class Client : public ClientFixture {
protected:
    Client() { InstallTestGame(); }
};

TEST_F(Client, EveryPackDecodesWithTheGamesClasses) {
    EXPECT_THAT(CheckPackFolder(BuiltIn::PackFolder()), IsEmpty());
}

TEST_F(Client, FollowsARedirectAndAuthenticatesAgain) {
    KinetUserLoginDataDef login = LoginOf("eight-ball-1");
    // Keeps the fixture's port before the login is pointed at centre, the server that the test
    // plays by hand.
    const ClientServerInfoDef room{server::kLoopbackOnTheWire, login.iServerPort};
    const LoopbackPort centre;
    login.iServerPort = centre.Number();
    Launch(login);
    ASSERT_TRUE(RunUntil([&] { return log.Contains("TestGame: InitFinal"); }));
    RunSeconds(0.2);

    const Peer client = centre.Accept();
    const Bytes frame = client.Receive(DataPackDefault::kHeadSize + XConvert::GetObjectSize<AuthenReqDef>());
    EXPECT_EQ(XConvert::ToObject<AuthenReqDef>(ByteView(frame).subspan(DataPackDefault::kHeadSize)).UserID,
              login.iUserID);
    // Packed from the inside out: a count of 1 with one server's address, then the logic pack with
    // the message number, then the frame.
    Bytes redirect = XConvert::ToByte(CenterServerResDef{.iNum = 1}, room);
    LogicDataPack().Pack(redirect, FactoryMessage::CENTER_CLIENT_GET_CSERVER_LIST_MSG);
    client.Send(DataPackDefault().Pack(redirect, false));

    // The game asks for the rooms only once a server has accepted it.
    EXPECT_EQ(RunUntilQuit().iGemValue, std::ssize(serverSettings.rooms));
}

TEST_F(Client, AWrongTokenIsExplainedInThePlayersLanguage) {
    KinetUserLoginDataDef login = LoginOf("eight-ball-1");
    login.szUserToken = "wrong";
    // The sentence expected below is Indonesian, so it depends on this number.
    login.iLaguageType = 0;
    Launch(login);
    ASSERT_TRUE(RunUntilShown("btn_confirm"));
    RunFrames();
    KeepPicture("refused");
    EXPECT_TRUE(log.Contains("Show: Akunmu masuk di perangkat lain."));
    Tap("btn_confirm");
    const KinetBackCocosDataDef quit = RunUntilQuit(1);
    EXPECT_EQ(quit.iBackScene, AppBackCocosManager::BS_QUIT_TO_LOGIN);
    EXPECT_EQ(std::tuple(quit.iUserID, quit.liMoney), std::tuple(login.iUserID, login.liMoney)) << "for the host";
}

TEST_F(Client, TheHostTurnsAnUprightWindow) {
    // Set before the launch, so the client starts upright and must have turned the screen by the
    // time it quits.
    Screen::SetSize({720, 1280});
    Launch("eight-ball-1");
    EXPECT_EQ(RunUntilQuit().iBackEventType, AppBackCocosManager::ET_NOTHING);
    EXPECT_FALSE(Screen::IsPortrait());
}

} // namespace
} // namespace billiards
