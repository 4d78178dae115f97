/*
 * Takes the login scene through its exchange with the lobby service inside one process, without a
 * network. ScriptedService answers a request with the reply that a test has laid down for its
 * type, and hands the others to the stub logic. Replies for what the scene asks while it comes up
 * must be laid down before Start; later ones can be changed between taps. Tests then look at the
 * message box, the shared game data and the scene reached. The last few skip the scene and pass
 * records or text straight to the code that reads them.
 */
#include "engine/app/Device.h"
#include "engine/platform/CredentialStore.h"
#include "engine/scene/Registry.h"
#include "foundation/dispatch/SceneInitInfo.h"
#include "foundation/wire/ByteStream.h"
#include "foundation/wire/HttpMsgType.h"
#include "foundation/wire/LobbyReplies.h"
#include "foundation/wire/XConvert.h"
#include "samples/common/StubServer.h"
#include "samples/game/CocosMessageBridge.h"
#include "samples/login/LG_GlobalParams.h"
#include "samples/login/LG_PlayerNode.h"
#include "samples/login/LoginLogic.h"
#include "samples/login/LoginReplies.h"
#include "samples/login/LoginScene.h"
#include "shell/data/GDUtil.h"
#include "shell/data/GlobeData.h"
#include "shell/data/ServerConfig.h"
#include "shell/host/HostRecords.h"
#include "shell/text/GlobeText.h"
#include "shell/text/Tips.h"
#include "tests/samples/SampleFixture.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace billiards::samples {
namespace {

/// The stub lobby service, but for the replies that a test lays down.
class ScriptedService final : public StubServer {
public:
    // Static because the scene makes the service itself, so a test has no other hold on it. A
    // reply stays until it is replaced and answers every request of its type; the fixture empties
    // the map for each test.
    static inline std::map<int, Bytes> replies;

    void OnCreate() override { m_stub = GetNode().AddComponent<LoginLogic>(); }
    // The stub gets the queues, and scripted replies are sent through it too, so both kinds reach
    // the client the same way.
    void RegisterQueueData(MsgQueue messages, MsgQueue exempt, StatusQueue events) override {
        m_stub->RegisterQueueData(messages, exempt, events);
    }
    void HandleNetMsg(int type, ByteView request) override {
        if (replies.contains(type))
            m_stub->SendMsgToClient(type, replies[type]);
        else
            m_stub->HandleNetMsg(type, request);
    }

private:
    Handle<LoginLogic> m_stub;
};

// Differs from the real scene in its connection: a dispatcher of the SINGLE kind whose server is a
// component on the scene's own node.
class OfflineLoginScene final : public LoginScene {
    std::optional<SceneInitInfo> GetSceneInitInfo() override {
        GDUtil::globalParams()->SetGameInfo("stub", "");
        // 104 stands for version 1.04, so a reply naming 1.05 is newer than this client.
        GDUtil::globalParams()->iVersion = 104;
        std::optional<SceneInitInfo> info = LoginScene::GetSceneInitInfo();
        info->dispatcherInfo = {.m_type = DispathcerType::SINGLE,
                                .m_dispatcherKey = "stub",
                                .m_virtualServer = GetNode().AddComponent<ScriptedService>()};
        return info;
    }
};

// The record holds only the lengths of the two texts, which follow it back to back with nothing
// between them. The reader has to cut them apart by those lengths, 7 for "Update!" and the rest
// for the address.
Bytes VersionReply(const char* now, const char* last, int level, const std::string& url = "https://example.org/get") {
    const std::string message = "Update!";
    Bytes records = XConvert::ToByte(
        CheckVersionResDef{now, last, level, static_cast<int>(message.size()), static_cast<int>(url.size())});
    XConvert::AppendList(records, AsBytes(message + url));
    return records;
}

class OfflineLogin : public SampleFixture {
protected:
    OfflineLogin() {
        ScriptedService::replies.clear();
        Registry::Global().Add<OfflineLoginScene>("OfflineLoginScene");
    }

    static void Succeed(int type, const Bytes& records) {
        ScriptedService::replies[type] = XConvert::ToByte(CommonRes{});
        XConvert::AppendList(ScriptedService::replies[type], records);
    }
    // A result other than 0 marks the refusal, and the "No." behind it is the text that the player
    // gets to see.
    static void Refuse(int type) {
        ScriptedService::replies[type] = XConvert::ToByte(CommonRes{1}, CommonError{"No."});
    }

    void Start() {
        LaunchWith({.scene = "SampleLogin"});
        // Registered under the name LoginScene after the launch but before time runs, so that the
        // sample's login uses the offline scene.
        Registry::Global().Add<OfflineLoginScene>("LoginScene");
        RunSeconds(1);
    }
    // The half second lets the reply travel through the queues and the box appear before a test
    // looks.
    void TapAndWait(std::string_view path) {
        Tap(path);
        RunSeconds(0.5);
    }
};

TEST_F(OfflineLogin, TheStubLeadsAGuestIntoTheLobbyEvenWhenTheDeviceReportFails) {
    Refuse(HttpMsgType::HANDLE_APP_ACTIVATE);
    Start();
    Tap("btnGuestLogin");
    ASSERT_TRUE(RunUntilScene("SampleLobby"));
    RunFrames();
    EXPECT_EQ(GDUtil::myPlay()->iUserID, 10000);
    EXPECT_EQ(GDUtil::myPlay()->iMoney, 100'000'000);
    EXPECT_EQ(GlobeData::GetInstance().FindCanPlayServerInfo(76, 100'000).iServerID, 7600);
    // A newly made LG_GlobalParams shows what was saved rather than what this run holds. The
    // stub's guest must not be remembered.
    EXPECT_TRUE(LG_GlobalParams().m_pLocalUserLoginInfo.HoldsNoGuest());
}

TEST_F(OfflineLogin, ARefusedConfigurationIsAskedForAgain) {
    Refuse(HttpMsgType::HANDLE_GAME_CONFIG);
    Start();
    EXPECT_EQ(BoxText(), "No.");
    // The new reply has to be in place before the tap, because confirming the box is what sends
    // the request again.
    Succeed(HttpMsgType::HANDLE_GAME_CONFIG, XConvert::ToByte(GameConfResDef{.iIfIOSReview = 1}));
    TapAndWait("btn_confirm");
    EXPECT_EQ(GlobeData::GetInstance().m_pServerConfig.iIfGetGameConfig, 1);
    EXPECT_EQ(GlobeData::GetInstance().m_pCheckVersionUpdate.szNowVersionNum, "") << "a review skips the check";
    EXPECT_FALSE(IsShown("MsgBoxPanel"));
}

TEST_F(OfflineLogin, ARoomListThatIsShorterThanItSaysChangesNothing) {
    // The second count claims two billion while a single HttpRoomTypeInfo follows. The reply must
    // be given up as a whole, so not even the one type that did arrive is kept.
    Succeed(HttpMsgType::HANDLE_ALL_SERVER, XConvert::ToByte(RoomInfoRes{1, 2'000'000'000}, HttpRoomTypeInfo{}));
    Start();
    TapAndWait("btnGuestLogin");
    EXPECT_EQ(BoxText(), GlobeText::GetBaseText(Tips::networkException));
    EXPECT_TRUE(GlobeData::GetInstance().m_vcRoomTypeInfo.empty());
}

TEST_F(OfflineLogin, WithoutANetworkTheWarningIsNotHiddenByTheTip) {
    Start();
    // The network is away only during the tap, and the old value is put back before the checks so
    // that later tests don't inherit it.
    const Reachability before = std::exchange(Device::Current().reachability, Reachability::None);
    TapAndWait("btnGuestLogin");
    Device::Current().reachability = before;
    EXPECT_EQ(BoxText(), GlobeText::GetBaseText(Tips::networkException));
}

TEST_F(OfflineLogin, AForcedUpdateOpensWebAddressesAlone) {
    for (const std::string url : {"file:///etc/passwd", "https://example.org/get"}) {
        // The oldest version allowed, 1.05, is above the client's 1.04, which forces the update
        // although the reply itself says level 0. Hence the box has no cancel button.
        Succeed(HttpMsgType::HANDLE_VERSION_CHECK, VersionReply("1.05", "1.05", 0, url));
        Start();
        EXPECT_EQ(BoxText(), "Update!");
        EXPECT_FALSE(IsShown("btn_cancel"));
        TapAndWait("btn_confirm");
        // The log is searched as a whole, so the file address goes first, before the web address
        // can have left the entry.
        EXPECT_EQ(log.Contains("asks for a browser"), url.starts_with("https")) << url;
    }
}

TEST_F(OfflineLogin, DecliningAnOfferedUpdateLogsTheRememberedGuestIn) {
    LG_GlobalParams earlierRun;
    earlierRun.m_pLocalUserLoginInfo = {
        .iLastLoginType = LocalUserLoginInfo::kGuest, .iGuestUserID = 7, .szGuestCode = "code"};
    earlierRun.SaveUserLoginInfo();
    // The second copy stands in for a guest that the store has lost.
    CredentialStore::Remove("login_guest_userid");
    CredentialStore::Remove("login_guest_code");

    // With 1.00 as the oldest version allowed, 1.04 may stay, so the update can be declined. The
    // login must then go on without a tap on the guest button.
    Succeed(HttpMsgType::HANDLE_VERSION_CHECK, VersionReply("1.05", "1.00", UpdateLevel::kOffered));
    Start();
    Tap("btn_cancel");
    EXPECT_TRUE(RunUntilScene("SampleLobby"));
    EXPECT_TRUE(log.Contains("GuestLogin iGuestUserID=7"));
}

// The level follows from the numbers, not from the 1 that each reply carries. Client 101 is 1.01:
// with 1.02 out and 1.00 still allowed the result is 1, an offer; once 1.02 is the oldest allowed
// it is 2, a forced update. Empty or unreadable numbers give 0, which must also overwrite the 2
// left by an earlier case.
TEST(LoginReplies, SettleTheUpdateLevel) {
    const struct {
        int client;
        const char* now;
        const char* last;
        int level;
    } cases[] = {{101, "1.01", "1.01", 0}, {101, "1.02", "1.00", 1}, {101, "1.03", "1.02", 2},
                 {104, "1.05", "1.05", 2}, {101, "", "", 0},         {101, "nan", "x", 0}};
    CheckVersionUpdate update;
    for (const auto& [client, now, last, level] : cases) {
        StoreVersionCheck(VersionReply(now, last, 1), client, update);
        EXPECT_EQ(update.iUpdateLev, level) << now;
    }
    // The address lacks its last byte. Version 9 would have forced an update, so the level still
    // being 0 shows that nothing is stored from a reply that is cut short.
    Bytes cut = VersionReply("9", "9", 1);
    cut.pop_back();
    EXPECT_THROW(StoreVersionCheck(cut, 101, update), WireError);
    EXPECT_EQ(update.iUpdateLev, 0);
}

// An item that is empty or absent leaves the field as it was. In "5,,7,8" the gap keeps the
// lottery at 6, and the 8 reaches none of the three fields. ",20" keeps the first default of
// 10,000 and changes the second, and "1,2" leaves the last two nines. The 2,999,999 is cut down to
// 2, not rounded up.
TEST(LoginReplies, SpreadTheConfigurationsLists) {
    ServerConfig config{.llShowSecondPwdLottery = 6, .llVipAward = {9, 9, 9, 9}};
    StoreGameConfig({.iFBLoginBtnIcoShow = 2'999'999,
                     .szSetSecondPwdConf = "5,,7,8",
                     .szVipInfullNumConf = ",20",
                     .szVipAwardConf = "1,2"},
                    config);
    EXPECT_EQ(config.iFBLoginBtnIcoShow, 2);
    EXPECT_EQ(std::tuple(config.llShowSecondPwdMoney, config.llShowSecondPwdLottery, config.llSetSecondPwdAwardMoney),
              std::tuple(5, 6, 7));
    EXPECT_EQ(config.llVipInfullNum, (std::array<std::int64_t, 4>{10'000, 20, 1'000'000, 5'000'000}));
    EXPECT_EQ(config.llVipAward, (std::array<std::int64_t, 4>{1, 2, 9, 9}));
}

TEST(LoginReplies, HoldBackOneAwardAtMost) {
    const auto moneyShown = [](int loginType, int facebookAward) {
        LG_PlayerNode player;
        player.TakeProfile({.szMoney = "10000",
                            .iLoginFlagOne = 1,
                            .iLoginType = loginType,
                            .iFBLoginAward = facebookAward,
                            .iExAwardMoney = 500});
        return player.iMoney;
    };
    // Of the 10,000 coins, either the extra 500 or the Facebook award of 30 is held back, but
    // never both, which would give 9470. The 30 is taken only when there is such an award and the
    // login type is 0.
    EXPECT_EQ(moneyShown(0, 0), 9500);
    EXPECT_EQ(moneyShown(0, 30), 9970);
    EXPECT_EQ(moneyShown(1, 30), 9500);
}

TEST(HostEvents, GiveTheirDataToWhoeverExpectsThem) {
    // The data is itself JSON packed into a string, so it has to be parsed twice.
    const std::string event = R"({"eventId": "login", "data": "{\"iUserID\": 7}"})";
    const auto read = [&](const char* id, bool needThrow) {
        return CocosMessageBridge::GetMessageExpected<KinetUserLoginDataDef>(id, event, needThrow);
    };
    EXPECT_EQ(read("login", true).value().iUserID, 7);
    // An event with another id gives an empty result or an exception, depending on needThrow.
    EXPECT_FALSE(read("other", false));
    EXPECT_THROW(read("other", true), std::invalid_argument);
    EXPECT_THROW(CocosMessageBridge::AsCocosSendMessage(""), std::invalid_argument);
}

} // namespace

} // namespace billiards::samples
