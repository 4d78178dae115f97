#pragma once

#include "foundation/dispatch/SocketStatusInfo.h"
#include "foundation/net/ProxyInfo.h"
#include "foundation/wire/XConvert.h"

#include <optional>

namespace billiards {

/// One received message, head and body.
struct Decompression {
    int iMsgType = 0;
    Bytes pMsg;
};

/// Serialized records that travel as one message; the first carries the head.
using RecordList = std::vector<Bytes>;

/// The records' bytes, one after another.
Bytes JoinRecords(const RecordList& objs);

/// A transport. Call it on the main thread only. Its failures arrive as status events, never as exceptions.
class IDispatcher {
public:
    virtual ~IDispatcher() = default;

    virtual bool Connect(const std::string& strHost, std::uint32_t iPort) = 0;
    virtual bool Connect(const std::string& strUrl, const std::string& strBakUrl) = 0;
    /// Drops the connection and connects to another server; proxies are asked to reach the intranet address.
    virtual void ChangeConnect(const std::string& strHost, std::uint32_t iPort, const std::string& strIntranetHost,
                               std::uint32_t iIntranetPort) = 0;

    /// Sends a whole message, whose head the transport fills in. The result is the byte count, or 0 or less for none.
    virtual int SendMsg(Bytes data, int iType) = 0;
    virtual int SendMsg(const RecordList& objs, int iType) = 0;
    template <WireRecord Record>
    int SendMsg(const Record& obj, int iType) {
        return SendMsg(XConvert::ToByte(obj), iType);
    }

    /// Holds back received messages, except those of exempt types. A flag, not a count.
    virtual void LockMsg() = 0;
    virtual void UnlockMsg() = 0;
    /// Drops all waiting messages and status events.
    virtual void CleanAllMsg() = 0;
    virtual void Close() = 0;
    virtual bool IsConnect() const = 0;
    /// The proxies to fall back on and the address that they are asked to reach; empty means the server's own.
    virtual void SetProxyServerInfo(std::vector<ProxyInfo> vcProxyInfo, const std::string& aimIp, int aimPort) = 0;
    virtual std::optional<Decompression> GetMsg() = 0;
    virtual std::optional<SocketStatusInfo> GetSocketStatus() = 0;
    /// Exempts a message type from being held back.
    virtual void AddNoLockMsgType(int iMsgType) = 0;
};

} // namespace billiards
