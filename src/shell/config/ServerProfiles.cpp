#include "shell/config/ServerProfiles.h"

#include "foundation/wire/ServiceSettings.h"
#include "resources/readers/ConfFileReader.h"
#include "shell/config/AgentProfiles.h"
#include "shell/config/ConfigSource.h"
#include "shell/host/HostRecords.h"

#include <arpa/inet.h>

#include <stdexcept>

namespace billiards {
namespace {

constexpr const char* kDebugSection = "debug_info";

void ReadDebugAddress(const ConfFileReader& reader, const std::string& key, std::int32_t& address) {
    const std::string text = reader.GetString(kDebugSection, key);
    if (text.empty())
        return;
    std::uint8_t bytes[4];
    if (inet_pton(AF_INET, text.c_str(), bytes) != 1)
        throw std::invalid_argument(key + " is not an IPv4 address: " + text);
    address = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24;
}

void ReadDebugLogin(const ConfFileReader& reader, DebugInfo& debug) {
    debug.m_iDebugUserID = reader.GetInt(kDebugSection, "debug_user_id");
    debug.m_strDebugUserToken = reader.GetString(kDebugSection, "debug_user_token");
    ReadDebugAddress(reader, "debug_server_ip", debug.m_iDebugServerIP);
    debug.m_iDebugServerPort = reader.GetInt(kDebugSection, "debug_server_port");
    ReadDebugAddress(reader, "debug_server_ip2", debug.m_iDebugServerIP2);
    debug.m_iDebugServerPort2 = reader.GetInt(kDebugSection, "debug_server_port2");
}

} // namespace

void ServerProfiles::LoadResourceConfig() {
    ConfigSource::ReadResource("server", ParseConfFile);
}

void ServerProfiles::LoadAssetConfig(const std::string& strAssetRootPath) {
    ConfigSource::ReadFile(ConfigSource::CachedOrShippedPath(strAssetRootPath, "server.conf"), ParseConfFile);
}

void ServerProfiles::ParseConfFile(ByteView bytes) {
    ConfFileReader reader;
    reader.Load(bytes);

    const std::string& useSection = AgentProfiles::GetUseSection();
    const std::string section = useSection.empty() ? AgentProfiles::kReleaseSection : useSection;
    ServiceSettings& settings = ServiceSettings::Current();
    const std::pair<const char*, std::string*> keys[] = {
        {"http_url", &m_pServerInfo.m_strHttpURL},
        {"http_url_bak", &m_pServerInfo.m_strHttpURLBak},
        {"resource_url", &m_pServerInfo.m_strResourceURL},
        {"resource_url2", &m_pServerInfo.m_strResourceURL2},
        {"resource_url3", &m_pServerInfo.m_strResourceURL3},
        {"comm_err_log_url", &m_pServerInfo.m_strCommErrLogURL},
        {"sign_salt", &settings.signatureSalt},
        {"http_dns_address", &settings.httpDnsAddress},
        {"http_dns_key", &settings.httpDnsKey},
    };
    for (const auto& [key, value] : keys)
        *value = reader.GetString(section, key);
    ReadDebugLogin(reader, m_pDebugInfo);
}

void ServerProfiles::SetServerConfig(const KinetUserLoginDataDef& login) {
    m_pServerInfo.m_strHttpURL = login.szHttpUrl;
    m_pServerInfo.m_strHttpURLBak = login.szHttpUrlBak;
}

void ServerProfiles::Reset() {
    m_pServerInfo = {};
    m_pDebugInfo = {};
    ServiceSettings::Current() = {};
}

} // namespace billiards
