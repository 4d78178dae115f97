/*
 * Answers a lobby request given as Base64 text with a status record followed by the reply's own
 * records. Answer decodes the text, and Dispatch checks the signature before it picks a handler or
 * a fixed reply by the type in the head. Handlers parse the same bytes again as their own record,
 * and those that need an account go through RequireLogin first. A Refusal thrown at any depth ends
 * up in Answer, which makes it the error record. The wallet is changed from here, while the hall
 * is only read.
 */
#include "standins/server/lobby/LobbyService.h"

#include "foundation/wire/Crypto.h"
#include "foundation/wire/HttpAesDec.h"
#include "foundation/wire/HttpMsgType.h"
#include "foundation/wire/LobbyReplies.h"
#include "foundation/wire/LobbyRequests.h"
#include "foundation/wire/XConvert.h"
#include "standins/server/Secrets.h"
#include "standins/server/Wallet.h"
#include "standins/server/table/Hall.h"

#include <ctime>

namespace billiards::server {
namespace {

constexpr int kOpenAllDayHours = 24;

/// Its text goes to the client as the error record.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The 1 in the status record marks a failure; a successful reply starts with a default CommonRes
// instead.
Bytes ErrorReply(const char* text) {
    return XConvert::ToByte(CommonRes{1}, CommonError{text});
}

/// The answers that are the same for everyone: no special settings, no newer client and no proxies.
std::optional<Bytes> FixedReply(int type) {
    switch (type) {
    // Empty bytes are an answer too: the client gets the bare status record. Only nullopt means
    // that the type is unknown here.
    case HttpMsgType::HANDLE_APP_ACTIVATE: return Bytes();
    case HttpMsgType::HANDLE_VERSION_CHECK: return XConvert::ToByte(CheckVersionResDef{});
    case HttpMsgType::HANDLE_GAME_CONFIG: return XConvert::ToByte(GameConfResDef{});
    case HttpMsgType::HANDLE_GET_NEW_PROXY_INFO: return XConvert::ToByte(GetProxyInfoResDef{});
    default: return std::nullopt;
    }
}

// A request names the game it wants, or 0 for the rooms of all games.
bool IsOfGame(const Room& room, int gameIdOrAll) {
    return gameIdOrAll == 0 || room.gameId == gameIdOrAll;
}

// The records on the wire hold their counts as 32-bit numbers, hence the cast from size_t.
template <class List>
std::int32_t CountOf(const List& list) {
    return static_cast<std::int32_t>(list.size());
}

} // namespace

// The status record is written first, but a throw from Dispatch discards it, so an error reply
// never follows a success record. Exceptions other than the two caught here pass to the caller.
std::string LobbyService::Answer(std::string_view requestText) {
    try {
        Bytes reply = XConvert::ToByte(CommonRes{});
        // Text that is not Base64 goes on as an empty request instead of being refused here.
        XConvert::AppendList(reply, Dispatch(Base64Decode(requestText).value_or(Bytes{})));
        return Base64Encode(reply);
    } catch (const Refusal& refusal) {
        return Base64Encode(ErrorReply(refusal.what()));
    } catch (const WireError&) {
        return Base64Encode(ErrorReply("The request is malformed."));
    }
}

Bytes LobbyService::Dispatch(const Bytes& request) {
    static constexpr std::pair<int, Bytes (LobbyService::*)(ByteView)> kHandlers[] = {
        {HttpMsgType::HANDLE_GUEST_LOGIN, &LobbyService::LogInGuest},
        {HttpMsgType::HANDLE_USERID_PWD_LOGIN, &LobbyService::LogInByPassword},
        {HttpMsgType::HANDLE_USER_LOGIN, &LobbyService::DescribeUser},
        {HttpMsgType::HANDLE_ALL_SERVER, &LobbyService::ListRooms},
        {HttpMsgType::HANDLE_GET_ROOM_ONLINE_NUM, &LobbyService::CountPlayers},
        {HttpMsgType::HANDLE_USER_RELIEF, &LobbyService::GrantRelief},
        {HttpMsgType::HANDLE_USER_GAME_INFO, &LobbyService::ListStatistics},
    };
    // The type is read before the signature is checked, but nothing acts on it until the check has
    // passed.
    const auto head = XConvert::ToObject<LBMsgHeadDef>(request);
    // Signing the request again with the shared salt must give back the very bytes that came; a
    // difference means another salt or altered content.
    if (!IsSameSecret(AsText(HttpAesDec(m_settings.salt).Encrypt(request)), AsText(request)))
        throw Refusal("The request's signature is wrong.");
    for (const auto& [type, handler] : kHandlers) {
        if (type == head.iMsgType)
            return (this->*handler)(request);
    }
    // Comes after the table, so a type listed in both would get its handler. These replies need a
    // right signature but no login.
    if (std::optional<Bytes> reply = FixedReply(head.iMsgType))
        return std::move(*reply);
    throw Refusal("This service does not answer requests of type " + std::to_string(head.iMsgType) + ".");
}

// The reference is to the wallet's account, not to a copy. Handlers that need no more than the
// check ignore it.
const Account& LobbyService::RequireLogin(ByteView request) const {
    const auto head = XConvert::ToObject<LBMsgHeadDef>(request);
    const Account* account = m_wallet.Authenticate(head.iUserID, head.szUserToken);
    if (!account)
        throw Refusal("Your login has expired. Please log in again.");
    return *account;
}

// Needs no earlier login, as this is where a guest gets the token that RequireLogin asks for
// later. The reply takes ID and code from the admitted account, not from the request.
Bytes LobbyService::LogInGuest(ByteView request) {
    const auto login = XConvert::ToObject<GuestLoginReqDef>(request);
    const Account& guest = m_wallet.AdmitGuest(login.msgHead.iUserID, login.szGuestCode);
    return XConvert::ToByte(GuestLoginResDef{guest.userId, guest.token, guest.guestCode});
}

Bytes LobbyService::LogInByPassword(ByteView request) {
    const auto login = XConvert::ToObject<UserIDPwdLoginReqDef>(request);
    const Account* account = m_wallet.AuthenticateByPassword(login.msgHead.iUserID, login.szSecondPwd);
    // One text covers both cases, as the wallet returns null without telling which of the two was
    // wrong.
    if (!account)
        throw Refusal("The user ID or the password is wrong.");
    return XConvert::ToByte(UserIDPwdLoginResDef{account->userId, account->token});
}

Bytes LobbyService::DescribeUser(ByteView request) {
    const Account& account = RequireLogin(request);
    return XConvert::ToByte(UserLoginResDef{.szNickName = account.nickName,
                                            .iSex = account.sex,
                                            .szImgUrl = std::to_string(account.avatar),
                                            .szMoney = std::to_string(account.money),
                                            .szNowExp = "0",
                                            .iServerTimeStamp = static_cast<std::int32_t>(std::time(nullptr)),
                                            .iRemainReliefTimes = account.reliefsLeft,
                                            .iLoginIP = kLoopbackOnTheWire});
}

// Sends two lists: the rooms of the game, and a server for each of them that still has space. Both
// carry the room's ID, by which a server can be matched to its room.
Bytes LobbyService::ListRooms(ByteView request) {
    RequireLogin(request);
    const int gameId = XConvert::ToObject<RoomInfoMsg>(request).iGameID;
    std::vector<HttpRoomTypeInfo> types;
    std::vector<HttpServerInfo> servers;
    // The position is counted before the room is added, so the rooms listed get 0, 1, 2 and so on
    // in the order of the settings, and rooms of other games leave no gap.
    for (const Room& room : m_settings.rooms) {
        if (!IsOfGame(room, gameId))
            continue;
        // The client sorts its rooms by iIfFreeRoom.
        types.push_back({.iGameID = room.gameId,
                         .iRoomID = room.id,
                         .szMinMoneyLimit = std::to_string(room.minMoney),
                         .szMaxMoneyLimit = std::to_string(room.maxMoney),
                         .iIfFreeRoom = CountOf(types),
                         .iBasePoint = room.basePoint,
                         .iMinPoint = room.basePoint,
                         .iMaxPoint = room.basePoint,
                         .iMaxTime = m_settings.turn.seconds});
        // A room without a server is one that the client calls full.
        if (m_hall.IsFull(room))
            continue;
        // There is one address per room, so the second address and port repeat the first.
        servers.push_back({.iGameID = room.gameId,
                           .iServerID = room.id,
                           .iServerIP = kLoopbackOnTheWire,
                           .iServerPort = room.port,
                           .iServerIP2 = kLoopbackOnTheWire,
                           .iServerPort2 = room.port,
                           .iRoomID = room.id,
                           .iLongTime = kOpenAllDayHours,
                           .iRoomOnlineNum = m_hall.PlayersIn(room)});
    }
    // The counts can differ: with three rooms of which one is full they are 3 and 2.
    Bytes reply = XConvert::ToByte(RoomInfoRes{CountOf(types), CountOf(servers)});
    XConvert::AppendList(reply, types);
    XConvert::AppendList(reply, servers);
    return reply;
}

// Full rooms are counted here as well, unlike in the server list of ListRooms.
Bytes LobbyService::CountPlayers(ByteView request) {
    RequireLogin(request);
    const int gameId = XConvert::ToObject<GetRoomOnLineNumReqDef>(request).iGameID;
    std::vector<RoomOnLineNumDef> counts;
    for (const Room& room : m_settings.rooms) {
        if (IsOfGame(room, gameId))
            counts.push_back({room.id, m_hall.PlayersIn(room)});
    }
    Bytes reply = XConvert::ToByte(GetRoomOnLineNumResDef{CountOf(counts)});
    XConvert::AppendList(reply, counts);
    return reply;
}

Bytes LobbyService::GrantRelief(ByteView request) {
    const Account& account = RequireLogin(request);
    const std::optional<int> money = m_wallet.GrantRelief(account.userId);
    if (!money)
        throw Refusal("No relief is due.");
    // The count is read through the reference after the grant; a copy of the account taken before
    // it could show an outdated number.
    return XConvert::ToByte(GetReliefRes{account.reliefsLeft, *money});
}

// Both games are reported whatever was played, so the count in the first record is 2 and two
// records follow.
Bytes LobbyService::ListStatistics(ByteView request) {
    const Account& account = RequireLogin(request);
    constexpr std::array kGames{kEightBallGameId, kSnookerGameId};
    Bytes reply = XConvert::ToByte(GetOneUserGameInfoResDef{account.userId, CountOf(kGames)});
    for (const int gameId : kGames) {
        // RecordOf picks the member of Account that belongs to the game, and `.*` applies it to
        // this account.
        const GameRecord& record = account.*Account::RecordOf(gameId);
        XConvert::Append(reply,
                         OneUserGameInfoDef{gameId, record.played, record.won, std::to_string(record.largestWin)});
    }
    return reply;
}

} // namespace billiards::server
