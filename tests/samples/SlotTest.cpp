/*
 * Hands records as bytes to the slot sample's message handler and reads the outcome from the
 * player's data that myPlay() gives. None of the tests launches the client; a bare node carries
 * the command. The win history is tested apart from that, through its static lists and the file it
 * keeps in the cache folder. Both GDUtil's data and the history are global, so the fixture sets up
 * the first anew for each test, and the history test begins by reading an account.
 */
#include "engine/core/Files.h"
#include "engine/scene/Node.h"
#include "foundation/util/Tools.h"
#include "foundation/wire/FactoryMessage.h"
#include "foundation/wire/XConvert.h"
#include "samples/slot/S_FactoryMessage.h"
#include "samples/slot/S_GameLogicCommand.h"
#include "samples/slot/S_HistoryBigWin.h"
#include "samples/slot/S_PlayerNode.h"
#include "shell/data/GDUtil.h"
#include "tests/samples/SampleFixture.h"
#include "tests/support/WireTesting.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace billiards::samples {
namespace {

class Slot : public SampleFixture {
protected:
    Slot() {
        host::ResetLibraries();
        // Chooses the slot's own player, table and global types as the current data. A later
        // init() without types takes them away again.
        GDUtil::init<S_PlayerNode, S_TableItem, S_GlobalParams>();
    }

    // Sends the record through its byte form, so the handler has to pick the type by number and
    // read the fields back, as with a message from the wire.
    template <class Record>
    void Receive(int type, const Record& record) {
        command->HandleNetMsg(type, XConvert::ToByte(record), "");
    }

    static std::vector<std::int64_t> Amounts(const std::vector<LocalHistoryBigWinDef>& wins) {
        std::vector<std::int64_t> amounts;
        for (const LocalHistoryBigWinDef& win : wins)
            amounts.push_back(win.iWinMoney);
        return amounts;
    }

    // Made before the constructor's body runs, so adding the component must not rely on the GDUtil
    // types chosen there.
    Handle<S_GameLogicCommand> command = Node::Create("Scene")->AddComponent<S_GameLogicCommand>();
};

TEST_F(Slot, RecordsHaveTheirWireSizes) {
    ExpectWireSizes({WIRE_SIZE(ClientPlayerInfoDef, 349), WIRE_SIZE(JPInfoNoticeDef, 20),
                     WIRE_SIZE(GameExtraInfoDef, 252), WIRE_SIZE(ClientPlayerChargeReqDef, 16),
                     WIRE_SIZE(RefreshUserInfoReqDef, 16), WIRE_SIZE(RefreshUserInfoResDef, 36),
                     WIRE_SIZE(BaseInfoBase, 312), WIRE_SIZE(LocalHistoryBigWinDef, 24)});
}

TEST_F(Slot, TheBetStepIsSoughtOnlyAmongThoseOnOfferThatExist) {
    BaseInfoBase setUp{.iUnitBet = 100'000, .iBetNum = 50'000, .iLineNum = 20, .iMaxBetIndex = 5, .iMinBetIndex = 2};
    // Step 6 is the one that is given both the unit bet and the bet number, and it lies just past
    // the maximum of 5. The search finds nothing and the index stays 0.
    setUp.iBetScopes[6] = setUp.iUnitBet;
    setUp.iBetPerReel[6] = setUp.iBetNum;
    command->SetBaseInfoBase(setUp);
    EXPECT_EQ(command->myPlay()->iBetIndex, 0);

    // The widest possible range now takes in step 6. The stored maximum becomes 29, so a range
    // from outside is cut to the steps that exist.
    setUp.iMinBetIndex = std::numeric_limits<int>::min();
    setUp.iMaxBetIndex = std::numeric_limits<int>::max();
    command->SetBaseInfoBase(setUp);
    EXPECT_EQ(command->myPlay()->iBetIndex, 6);
    EXPECT_EQ(command->myPlay()->iMaxBetIndex, 29);
    // 100,000 × 50,000 × 20 lines is 100,000,000,000, which needs more than 32 bits.
    EXPECT_EQ(command->myPlay()->GetTotalBet(), 100'000'000'000);
}

TEST_F(Slot, NoticesUnlockBetStepsButLeaveOtherScenesAlone) {
    GameExtraInfoDef rules;
    // With 100 in fExpTime, the 50 of step 7 is reached and the 101 of step 9 just missed; the VIP
    // rule of step 12 is not met either. Hence 7.
    rules.iBetUnLockLevel[7] = 50;
    rules.iBetUnLockLevel[9] = 101;
    rules.iBetUnLockVip[12] = 5;
    Receive(0xE001, ClientPlayerInfoDef{.iMoney = 900, .fExpTime = 100});
    Receive(0xE010, rules);
    EXPECT_EQ(command->myPlay()->iMoney, 900);
    EXPECT_EQ(command->myPlay()->iBetUnLockIndex, 7);

    // From here the current data is not of the slot's types, as in another scene, so the same
    // notices must leave money and coins at 0.
    GDUtil::init();
    Receive(0xE001, ClientPlayerInfoDef{.iMoney = 900});
    Receive(0xE010, rules);
    Receive(FactoryMessage::ACTIVITY_INFO_CLINENT_MSG, ActivityInfoToClientMsgDef{.iActivityNum = 5});
    EXPECT_EQ(GDUtil::myPlay()->iMoney, 0);
    EXPECT_EQ(GDUtil::myPlay()->iActiCoin, 0);
}

TEST_F(Slot, TheHistoryKeepsTenOfEachAndSurvivesADamagedLine) {
    using History = S_HistoryBigWin;
    History::ReadHistoryInfo(42);
    for (const int amount : {20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 1})
        History::AddHistoryInfo(75, 1, amount);

    const std::string path = Tools::GetCacheResPath() + "History_42.cf";
    const std::string text(AsText(ReadFile(path).value()));
    // Eleven wins went in, and each list holds ten: the newest lost 20, the largest lost 1. That
    // makes twenty lines of 48 characters and a line break.
    ASSERT_EQ(text.size(), 20u * 49);
    // Puts an unreadable line of the right length in front and cuts the last line short. The cut
    // line held the 11 of the largest wins, so that list comes back with nine entries and the
    // other whole.
    ReplaceFile(path, AsBytes(std::string(48, 'x') + "\n" + text.substr(0, text.size() - 10)));
    // An account without a file has to empty the lists. This also proves that the next read takes
    // its wins from the file and not from memory.
    History::ReadHistoryInfo(43);
    EXPECT_TRUE(History::m_vcHistoryTopBigWin.empty());
    History::ReadHistoryInfo(42);
    EXPECT_EQ(Amounts(History::m_vcHistoryNewBigWin),
              (std::vector<std::int64_t>{1, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
    EXPECT_EQ(Amounts(History::m_vcHistoryTopBigWin), (std::vector<std::int64_t>{20, 19, 18, 17, 16, 15, 14, 13, 12}));
}

} // namespace

} // namespace billiards::samples
