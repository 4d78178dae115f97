#pragma once

#include "engine/scene/Handle.h"
#include "foundation/Engine.h"
#include "foundation/dispatch/QueuedDispatcher.h"

namespace billiards {

/// The transport of single mode: every send goes straight to an in-process server. It is always connected.
class SingleDispatcher final : public QueuedDispatcher {
public:
    explicit SingleDispatcher(Handle<IVirtualServer> virtualServer);

    bool Connect(const std::string& strHost, std::uint32_t iPort) override;
    bool Connect(const std::string& strUrl, const std::string& strBakUrl) override;
    using IDispatcher::SendMsg;
    int SendMsg(Bytes data, int iType) override;
    /// Throws std::invalid_argument for an empty list.
    int SendMsg(const RecordList& objs, int iType) override;
    bool IsConnect() const override { return true; }

    void ChangeConnect(const std::string&, std::uint32_t, const std::string&, std::uint32_t) override {}
    void Close() override {}
    void SetProxyServerInfo(std::vector<ProxyInfo>, const std::string&, int) override {}

private:
    Handle<IVirtualServer> m_virtualServer;
};

} // namespace billiards
