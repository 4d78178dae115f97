#pragma once

#include "foundation/wire/Bytes.h"

#include <map>

namespace billiards {

struct KinetUserLoginDataDef;

/// The addresses of the services. One that the configuration does not give is empty.
struct ServerInfo {
    /// The download servers, in order of preference.
    std::string m_strResourceURL;
    std::string m_strResourceURL2;
    std::string m_strResourceURL3;
    /// The lobby service.
    std::string m_strHttpURL;
    std::string m_strHttpURLBak;
    std::string m_strHttpVacURL;
    std::string m_strInfullNoticeURL;
    std::string m_strAwardLogURL;
    std::string m_strSpreaderUserURL;
    std::string m_strCHErrLogURL;
    std::string m_strHaoPingURL;
    std::string m_strSAGameMainURL;
    std::string m_strSAGameLogURL;
    /// Takes error reports.
    std::string m_strCommErrLogURL;
};

/// No key fills these; the HTTP-DNS service in use is that of the ServiceSettings.
struct DNSInfo {
    std::string m_strDNSMainInterface;
    std::string m_strDNSMainInterfaceBak;
};

/// The login that start-up falls back on where the host's record names no user or no server.
struct DebugInfo {
    int m_iDebugUserID = 0;
    std::string m_strDebugUserToken;
    /// Addresses have their first dotted number in the lowest byte.
    std::int32_t m_iDebugServerIP = 0;
    int m_iDebugServerPort = 0;
    std::int32_t m_iDebugServerIP2 = 0;
    int m_iDebugServerPort2 = 0;
};

/// The server configuration, which fills the ServiceSettings too. Read the agent configuration first: it names the
/// section. A missing text is logged and leaves the values as they were.
struct ServerProfiles {
    static inline ServerInfo m_pServerInfo;
    static inline DNSInfo m_pDNSInfo;
    static inline DebugInfo m_pDebugInfo;

    /// From the built-in text "server".
    static void LoadResourceConfig();
    /// From "server.conf" in the cache folder, or else in that folder; an empty one is the streaming-assets folder.
    static void LoadAssetConfig(const std::string& strAssetRootPath);
    /// Throws std::invalid_argument for a debug address that is not IPv4.
    static void ParseConfFile(ByteView bytes);
    /// Takes the record's two lobby-service addresses.
    static void SetServerConfig(const KinetUserLoginDataDef& login);
    static void Reset();

    static const std::string& GetHttpURL() { return m_pServerInfo.m_strHttpURL; }
    static const std::string& GetHttpURLBak() { return m_pServerInfo.m_strHttpURLBak; }
    static const std::string& GetResourceURL() { return m_pServerInfo.m_strResourceURL; }
    static const std::string& GetResourceURL2() { return m_pServerInfo.m_strResourceURL2; }
    static const std::string& GetResourceURL3() { return m_pServerInfo.m_strResourceURL3; }
    static const std::string& GetHttpVacURL() { return m_pServerInfo.m_strHttpVacURL; }
    static const std::string& GetInfullNoticeURL() { return m_pServerInfo.m_strInfullNoticeURL; }
    static const std::string& GetAwardLogURL() { return m_pServerInfo.m_strAwardLogURL; }
    static const std::string& GetSpreaderUserURL() { return m_pServerInfo.m_strSpreaderUserURL; }
    static const std::string& GetCHErrLogURL() { return m_pServerInfo.m_strCHErrLogURL; }
    static const std::string& GetHaoPingURL() { return m_pServerInfo.m_strHaoPingURL; }
    static const std::string& GetSAGameMainURL() { return m_pServerInfo.m_strSAGameMainURL; }
    static const std::string& GetSAGameLogURL() { return m_pServerInfo.m_strSAGameLogURL; }
    static const std::string& GetCommErrLogURL() { return m_pServerInfo.m_strCommErrLogURL; }
    /// Preset addresses by host name for the HTTP transport; there are none.
    static std::map<std::string, std::string> GetDNSInfo() { return {}; }
};

} // namespace billiards
