/*
 * Runs one test body against the single servers of both games. Messages go straight into
 * HandleNetMsg, and the answers are read from the queue that was registered beforehand.
 */
#include "eightball/scene/EB_Receivers.h"
#include "foundation/wire/FactoryMessage.h"
#include "foundation/wire/XConvert.h"
#include "snooker/scene/SNK_Receivers.h"
#include "tests/support/AppFixture.h"

namespace billiards {
namespace {

template <class Server>
struct SingleServer : AppFixture {};
using SingleServers = testing::Types<EB_SingleServer, SNK_SingleServer>;
TYPED_TEST_SUITE(SingleServer, SingleServers);

TYPED_TEST(SingleServer, AnswersOnlyTheAuthenticationAndLogsWhatItDoesNotKnow) {
    const auto queue = std::make_shared<SyncQueue<Decompression>>();
    const auto server = Node::Create("Server")->AddComponent<TypeParam>();
    server->RegisterQueueData(queue, nullptr, nullptr);
    // The first two types are passed over in silence and only 0xA00C is logged, hence the single
    // error below.
    for (const int type : {FactoryMessage::KEEP_ALIVE_MSG, FactoryMessage::NETWORK_TEST_MSG, 0xA00C})
        server->HandleNetMsg(type, {});
    EXPECT_EQ(this->log.Count(LogType::Error), 1);
    EXPECT_TRUE(this->log.Contains("SingleServer HandleNetMsg,msgType = A00C"));

    server->HandleNetMsg(FactoryMessage::AUTHEN_REQ_MSG, XConvert::ToByte(AuthenReqDef{.UserID = 42}));
    const Decompression reply = queue->Dequeue().value();
    const Decompression table = queue->Dequeue().value();
    // An empty queue yields no value, so this shows that there were exactly two answers and that
    // the three earlier messages left none behind.
    EXPECT_FALSE(queue->Dequeue());
    EXPECT_EQ(reply.iMsgType, FactoryMessage::AUTHEN_RES_MSG);
    EXPECT_EQ(XConvert::ToObject<AuthenResDef>(reply.pMsg).UserID, 42);
    EXPECT_EQ(table.iMsgType, AG_FactoryMessage::GAME_GAMEINFO_RES_MSG);
    EXPECT_EQ(XConvert::ToObject<GameInfoResDef>(table.pMsg).BasePoint, 100'000);
}

} // namespace
} // namespace billiards
