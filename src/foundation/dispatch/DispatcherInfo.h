#pragma once

#include "engine/scene/Handle.h"
#include "foundation/Engine.h"
#include "foundation/net/ProxyInfo.h"
#include "foundation/wire/Packers.h"

#include <map>

namespace billiards {

class IVirtualServer;

enum class DispathcerType { SOCKET = 0, HTTP = 1, SINGLE = 2 };

/// Describes a transport. Copies may share their packers: each transport works on fresh ones of the same kinds.
struct DispatcherInfo {
    DispathcerType m_type = DispathcerType::SOCKET;
    /// The key of the transport in DispatcherUtil, and of its receivers on the bus.
    std::string m_dispatcherKey;

    // SOCKET and SINGLE
    std::string m_strIp;
    std::uint32_t m_iPort = 0;
    /// Without one, a SINGLE description gives no transport at all.
    Handle<IVirtualServer> m_virtualServer;
    std::vector<ProxyInfo> m_vcProxyInfo;
    /// What a proxy is asked to reach.
    std::string m_strIntranetIp;
    std::uint32_t m_iIntranetPort = 0;

    // HTTP
    std::string m_strURL;
    std::string m_strBakURL;
    bool m_bUseDPlus = true;
    /// Known addresses by host name, which spare the HTTP-DNS lookup.
    std::map<std::string, std::string> m_dicDPlusIP;

    std::shared_ptr<IAesDec> m_aesDec = std::make_shared<AesDecDefault>();
    std::shared_ptr<ILogicDataPack> m_logicDataBale = std::make_shared<LogicDataPack>();
    std::shared_ptr<IDataPack> m_dataBale = DefaultFramePacker();
    std::shared_ptr<IHttpDataPack> m_httpDataPack = std::make_shared<HttpDataPackDefault>();

    /// The lobby service at `url`, which is also the key, with the packers that fill and sign its requests.
    static DispatcherInfo ForLobbyService(const std::string& url, const std::string& backupUrl);

private:
    static std::shared_ptr<IDataPack> DefaultFramePacker();
};

} // namespace billiards
