#pragma once

#include "foundation/wire/Bytes.h"

namespace billiards {

struct KinetUserLoginDataDef;

/// Which distribution of the client this is.
struct AgentInfo {
    /// The game to enter when the host names none.
    int m_iGameID = 0;
    /// "release", or "test" for the test configuration.
    std::string m_strUseSection;
    int m_iAgentID = 0;
    /// The install-attribution SDK's developer key.
    std::string m_strAttributionKey;
    /// No key fills these.
    int m_iThirdLoginType = 0;
    std::string m_strThirdLoginName;
    int m_iThirdVacID = 0;
    int m_iIfShowGooglePay = 0;
    int m_iApkType = 0;
};

/// The agent configuration. A missing text is logged and leaves the values as they were.
struct AgentProfiles {
    static constexpr const char* kReleaseSection = "release";
    static constexpr const char* kTestSection = "test";

    static inline AgentInfo m_pAgentInfo;

    /// From the built-in text "agent".
    static void LoadResourceConfig();
    /// From "agent.txt" in that folder; an empty one is the streaming-assets folder.
    static void LoadAssetConfig(const std::string& strAssetRootPath);
    static void ParseConfFile(ByteView bytes);
    /// Takes the record's agent id and use section, even where it gives none.
    static void SetAgentConfig(const KinetUserLoginDataDef& login);

    static AgentInfo& GetAgentInfo() { return m_pAgentInfo; }
    static const std::string& GetUseSection() { return m_pAgentInfo.m_strUseSection; }
    static int GetLobbyGameID() { return m_pAgentInfo.m_iGameID; }
    static int GetAgentID() { return m_pAgentInfo.m_iAgentID; }
    static int GetIfShowGooglePay() { return m_pAgentInfo.m_iIfShowGooglePay; }
    static int GetThirdVacType() { return m_pAgentInfo.m_iThirdVacID; }
    static bool IsTest() { return GetUseSection() == kTestSection; }
};

} // namespace billiards
