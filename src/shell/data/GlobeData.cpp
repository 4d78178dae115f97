/*
 * Keeps one shared record of the login, servers, room types and proxies, and answers questions
 * from it. The room searches narrow both lists to one game with GetOneGameRoomInfo, then join
 * servers to room types by room id; FindCanPlayServerInfo also checks money and opening hours.
 * SetProxyState marks proxies, and the two proxy getters split the list by that mark. GetVip
 * compares with the thresholds that SetServerConfig copies in, so a login's thresholds count only
 * after that call.
 */
#include "shell/data/GlobeData.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "foundation/Engine.h"
#include "foundation/util/Strings.h"
#include "foundation/util/Tools.h"

#include <algorithm>
#include <cmath>

namespace billiards {
namespace {

constexpr int kHoursPerDay = 24;
constexpr double kSecondsPerHour = 3600;

bool IsOpenAt(const HttpServerInfo& server, double localSeconds) {
    // Rounding down and the double remainder give 0 to 23 even for negative times: -1 second is
    // hour -1, which becomes 23.
    const auto hours = static_cast<std::int64_t>(std::floor(localSeconds / kSecondsPerHour));
    const std::int64_t hour = (hours % kHoursPerDay + kHoursPerDay) % kHoursPerDay;
    const std::int64_t end = std::int64_t{server.iBeginTime} + server.iLongTime;
    if (server.iLongTime == kHoursPerDay)
        return true;
    // The opening runs past midnight: begin 22 for 4 hours gives end 26, so hours 22, 23, 0 and 1
    // are open and 2 is closed.
    if (end > kHoursPerDay)
        return hour >= server.iBeginTime || hour < end - kHoursPerDay;
    return hour >= server.iBeginTime && hour < end;
}

bool AdmitsMoney(const HttpRoomTypeInfo& room, std::int64_t money) {
    const auto least = ParseDecimal<std::int64_t>(room.szMinMoneyLimit);
    const auto limit = ParseDecimal<std::int64_t>(room.szMaxMoneyLimit);
    // The lower limit is included and the upper is not: limits 100 and 1000 admit 100 and 999 but
    // not 1000. A limit that does not parse shuts the room.
    return least && limit && *least <= money && money < *limit;
}

} // namespace

GlobeData& GlobeData::GetInstance() {
    static GlobeData _globeData;
    return _globeData;
}

void GlobeData::Clear() {
    ClearServerInfo();
    ClearRoomTypeInfo();
    ClearProxyInfo();
}

void GlobeData::SetServerConfig(const KinetUserLoginDataDef& login) {
    m_pServerConfig.iClientResVersion = login.iClientResVersion;
    m_pServerConfig.llVipInfullNum = login.llVipInfullNum;
}

void GlobeData::SetEnterServerInfo(const HttpServerInfo& serverInfo) {
    m_pEnterServerInfo = serverInfo;
    ClearBlockServerID();
}

// Changes these fields and keeps the rest of the record, unlike the overload above, which replaces
// it whole and drops the block server id.
void GlobeData::SetEnterServerInfo(const KinetUserLoginDataDef& login) {
    m_pEnterServerInfo.iGameID = login.iGameID;
    m_pEnterServerInfo.iServerIP = login.iServerIP;
    m_pEnterServerInfo.iServerPort = login.iServerPort;
    m_pEnterServerInfo.iServerIP2 = login.iServerIP2;
    m_pEnterServerInfo.iServerPort2 = login.iServerPort2;
    m_bBlockServerID = login.iEnterBolckServerID;
}

int GlobeData::GetBlockServerID(bool bClear) {
    // With bClear the id is handed out once: 7 is returned and 0 is left for the next call.
    return bClear ? std::exchange(m_bBlockServerID, 0) : m_bBlockServerID;
}

KinetBackCocosDataDef GlobeData::GetKinetBackCocosData() const {
    const KinetUserLoginDataDef& login = m_pKinetUserLoginData;
    return {.iUserID = login.iUserID,
            .fNowExp = static_cast<float>(login.fNowExp),
            .liMoney = login.liMoney,
            .liYBNum = login.liYBNum,
            .iGemValue = login.iGemValue,
            .iTotalInfullNum = login.iTotalInfullNum,
            .iActiCoin = login.iActiCoin,
            .iRemainReliefTimes = login.iRemainReliefTimes};
}

void GlobeData::GetOneGameRoomInfo(int iGameID, std::vector<HttpRoomTypeInfo>& lisRoomTypeInfo,
                                   std::vector<HttpServerInfo>& lisServerInfo) const {
    if (m_vcServerInfo.empty() || m_vcRoomTypeInfo.empty())
        return;
    const auto ofThisGame = [&](const auto& entry) { return entry.iGameID == iGameID; };
    std::ranges::copy_if(m_vcRoomTypeInfo, std::back_inserter(lisRoomTypeInfo), ofThisGame);
    std::ranges::copy_if(m_vcServerInfo, std::back_inserter(lisServerInfo), ofThisGame);
}

HttpServerInfo GlobeData::FindCanPlayServerInfo(int iGameID, std::int64_t iMoney) const {
    std::vector<HttpRoomTypeInfo> rooms;
    std::vector<HttpServerInfo> servers;
    GetOneGameRoomInfo(iGameID, rooms, servers);

    std::vector<HttpServerInfo> candidates;
    for (const HttpRoomTypeInfo& room : rooms) {
        if (!AdmitsMoney(room, iMoney))
            continue;
        std::ranges::copy_if(servers, std::back_inserter(candidates), [&](const HttpServerInfo& server) {
            return server.iRoomID == room.iRoomID && CheckRoomTime(server);
        });
    }
    // An empty list has no index to draw, so the caller gets a default HttpServerInfo.
    if (candidates.empty())
        return {};
    return candidates[Random::Shared().Range(0, static_cast<int>(candidates.size()))];
}

std::vector<RoomItemInfo> GlobeData::FindAllRoomInfo(int iGameID, int iSize) const {
    std::vector<HttpRoomTypeInfo> rooms;
    std::vector<HttpServerInfo> servers;
    GetOneGameRoomInfo(iGameID, rooms, servers);

    std::vector<RoomItemInfo> items;
    for (const HttpServerInfo& server : servers) {
        if (const auto room = std::ranges::find(rooms, server.iRoomID, &HttpRoomTypeInfo::iRoomID); room != rooms.end())
            items.push_back({server.iGameID, room->iBasePoint, *room, server});
    }
    // Pads a short list with its last item: A, B with iSize 4 becomes A, B, B, B, while a longer
    // list is not cut. An empty list has nothing to copy and stays empty.
    while (!items.empty() && std::ssize(items) < iSize)
        items.push_back(items.back());
    return items;
}

bool GlobeData::CheckRoomTime(const HttpServerInfo& pServerInfo) {
    return IsOpenAt(pServerInfo, Clock::LocalSeconds());
}

bool GlobeData::IsRoomTimeAvailable(const RoomItemInfo& roomItemInfo, int iServerTime) {
    // The two clocks are read moments apart, so rounding removes the stray fraction: 25200.0001
    // becomes 25200 seconds, and a server time of 3600 then falls in local hour 8.
    const double zoneOffset = std::round(Clock::LocalSeconds() - Clock::UtcSeconds());
    return IsOpenAt(roomItemInfo.pHttpServerInfo, iServerTime + zoneOffset);
}

void GlobeData::AddProxyInfo(const HttpProxyInfoDef& pHttpProxyInfo) {
    m_vcProxyInfo.push_back(
        {Tools::GetStrIP(pHttpProxyInfo.iProxyIP), pHttpProxyInfo.iProxyIP, pHttpProxyInfo.iProxyPort});
}

void GlobeData::AddProxyInfo(const KinetUserLoginDataDef& login) {
    AddProxyInfo(HttpProxyInfoDef{login.iProxyServerIP, login.iProxyServerPort});
}

void GlobeData::SetProxyState(std::string_view szProxyInfo, int iState) {
    for (ProxyInfo& proxy : m_vcProxyInfo) {
        // Matches the form "address:port"; a proxy that was added twice is marked in both places.
        if (proxy.szProxyIp + ":" + std::to_string(proxy.iProxyPort) == szProxyInfo)
            proxy.iState = iState;
    }
}

std::vector<ProxyInfo> GlobeData::GetProxyInfo() const {
    std::vector<ProxyInfo> usable = m_vcProxyInfo;
    std::erase_if(usable, [](const ProxyInfo& proxy) { return proxy.iState == kProxyNotConnectable; });
    return usable;
}

std::vector<std::int32_t> GlobeData::GetNotConnectProxyIP() const {
    std::vector<std::int32_t> addresses;
    for (const ProxyInfo& proxy : m_vcProxyInfo) {
        if (proxy.iState == kProxyNotConnectable)
            addresses.push_back(proxy.iProxyIp);
    }
    return addresses;
}

int GlobeData::GetVip(int iInfullNum) const {
    // Going from the top down, the first threshold reached is the highest. One of zero or less is
    // skipped: thresholds 100, 500, 0 and 0 with a total of 600 pass over levels 4 and 3 and give
    // 2.
    for (int level = VipNum; level > 0; --level) {
        const std::int64_t threshold = m_pServerConfig.llVipInfullNum[level - 1];
        if (threshold > 0 && iInfullNum >= threshold)
            return level;
    }
    return 0;
}

bool GlobeData::GetUserInfoFlagOneBit(int iLoginFlagOne, int iBitIndex) {
    // The range check stands first because shifting a 32-bit value by a negative count or by 32 is
    // undefined. For 5, binary 101, bits 0 and 2 give true.
    return iBitIndex >= 0 && iBitIndex < 32 && (static_cast<std::uint32_t>(iLoginFlagOne) >> iBitIndex & 1U) != 0;
}

} // namespace billiards
