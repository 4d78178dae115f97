#pragma once

#include "foundation/net/ProxyInfo.h"
#include "foundation/wire/LobbyReplies.h"
#include "shell/data/ServerConfig.h"
#include "shell/host/HostRecords.h"

namespace billiards {

/// One entry of a room list: a server with the type of its room.
struct RoomItemInfo {
    int iGameID = 0;
    /// The room's base point, by which rooms are ordered.
    int iOrderValue = 0;
    HttpRoomTypeInfo pHttpRoomTypeInfo;
    HttpServerInfo pHttpServerInfo;
};

/// What outlives every scene: the login record, the server to enter, and the lobby service's lists. The lists hold
/// values and the queries hand out copies, so a lasting change is made in the lists themselves. Main thread only.
class GlobeData {
public:
    static constexpr int VipNum = 4;
    /// The ProxyInfo::iState of a proxy that cannot be reached.
    static constexpr int kProxyNotConnectable = 2;

    CheckVersionUpdate m_pCheckVersionUpdate;
    ServerConfig m_pServerConfig;
    /// The game server to connect to.
    HttpServerInfo m_pEnterServerInfo;
    /// The server of a game that still holds the player, which the next authentication names; 0 for none.
    int m_bBlockServerID = 0;
    /// The process's one login record, which AppDelegate::m_userLoginData names too.
    KinetUserLoginDataDef m_pKinetUserLoginData;
    /// Of all games, in the order in which they came.
    std::vector<HttpServerInfo> m_vcServerInfo;
    std::vector<HttpRoomTypeInfo> m_vcRoomTypeInfo;
    std::vector<ProxyInfo> m_vcProxyInfo;

    static GlobeData& GetInstance();

    /// Empties the three lists.
    void Clear();
    void ClearServerInfo() { m_vcServerInfo.clear(); }
    void ClearRoomTypeInfo() { m_vcRoomTypeInfo.clear(); }
    void ClearProxyInfo() { m_vcProxyInfo.clear(); }
    void AddServerInfo(const HttpServerInfo& serverInfo) { m_vcServerInfo.push_back(serverInfo); }
    void AddRoomTypeInfo(HttpRoomTypeInfo roomTypeInfo) { m_vcRoomTypeInfo.push_back(std::move(roomTypeInfo)); }

    CheckVersionUpdate& GetCheckVersionUpdate() { return m_pCheckVersionUpdate; }
    ServerConfig& GetServerConfig() { return m_pServerConfig; }
    /// Takes the resource version and the VIP thresholds.
    void SetServerConfig(const KinetUserLoginDataDef& login);

    HttpServerInfo& GetEnterServerInfo() { return m_pEnterServerInfo; }
    /// Also forgets the block server.
    void SetEnterServerInfo(const HttpServerInfo& serverInfo);
    /// Takes the game, both addresses and the block server.
    void SetEnterServerInfo(const KinetUserLoginDataDef& login);
    void SetBlockServerID(int iServerID) { m_bBlockServerID = iServerID; }
    void ClearBlockServerID() { m_bBlockServerID = 0; }
    int GetBlockServerID(bool bClear);

    KinetUserLoginDataDef& GetKinetUserLoginData() { return m_pKinetUserLoginData; }
    void SetKinetUserLoginData(KinetUserLoginDataDef record) { m_pKinetUserLoginData = std::move(record); }
    /// A plain quit record with the id and balances that the host handed over.
    KinetBackCocosDataDef GetKinetBackCocosData() const;

    /// Appends the game's room types and servers; nothing while either list is empty.
    void GetOneGameRoomInfo(int iGameID, std::vector<HttpRoomTypeInfo>& lisRoomTypeInfo,
                            std::vector<HttpServerInfo>& lisServerInfo) const;
    /// One of the open servers whose room admits this much money, at random; all zeros when there is none.
    HttpServerInfo FindCanPlayServerInfo(int iGameID, std::int64_t iMoney) const;
    /// An item for each server that has a room type. Unless there is none, the last is repeated up to `iSize`.
    std::vector<RoomItemInfo> FindAllRoomInfo(int iGameID, int iSize) const;
    /// Whether the server is open at this hour of local time.
    static bool CheckRoomTime(const HttpServerInfo& pServerInfo);
    /// The same for a Unix time.
    static bool IsRoomTimeAvailable(const RoomItemInfo& roomItemInfo, int iServerTime);

    void AddProxyInfo(const HttpProxyInfoDef& pHttpProxyInfo);
    /// Adds an entry even when the record names no proxy.
    void AddProxyInfo(const KinetUserLoginDataDef& login);
    /// The proxy is named as "ip:port".
    void SetProxyState(std::string_view szProxyInfo, int iState);
    /// Those that are not known to be unreachable.
    std::vector<ProxyInfo> GetProxyInfo() const;
    /// The addresses of the others.
    std::vector<std::int32_t> GetNotConnectProxyIP() const;
    /// Whether a new list must be fetched, because no proxy is left to try.
    bool IfGetProxyInfo() const { return GetProxyInfo().empty(); }

    /// The VIP level, 0 to 4, of a top-up total.
    int GetVip(int iInfullNum) const;
    /// False for an index outside 0 to 31.
    static bool GetUserInfoFlagOneBit(int iLoginFlagOne, int iBitIndex);
};

} // namespace billiards
