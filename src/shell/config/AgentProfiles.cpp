#include "shell/config/AgentProfiles.h"

#include "resources/readers/ConfFileReader.h"
#include "shell/config/ConfigSource.h"
#include "shell/host/HostRecords.h"

namespace billiards {

void AgentProfiles::LoadResourceConfig() {
    ConfigSource::ReadResource("agent", ParseConfFile);
}

void AgentProfiles::LoadAssetConfig(const std::string& strAssetRootPath) {
    ConfigSource::ReadFile(ConfigSource::ShippedPath(strAssetRootPath, "agent.txt"), ParseConfFile);
}

void AgentProfiles::ParseConfFile(ByteView bytes) {
    constexpr const char* kSection = "agent_info";
    constexpr int kDefaultGameId = 999;
    ConfFileReader reader;
    reader.Load(bytes);
    m_pAgentInfo.m_iGameID = reader.GetInt(kSection, "game_id", kDefaultGameId);
    m_pAgentInfo.m_strUseSection = reader.GetString(kSection, "use_section", kReleaseSection);
    m_pAgentInfo.m_iAgentID = reader.GetInt(kSection, "agent_id");
    m_pAgentInfo.m_strAttributionKey = reader.GetString(kSection, "attribution_key");
}

void AgentProfiles::SetAgentConfig(const KinetUserLoginDataDef& login) {
    m_pAgentInfo.m_iAgentID = login.iAgentID;
    m_pAgentInfo.m_strUseSection = login.szUseSection;
}

} // namespace billiards
