/*
 * Fills a scene's connection data and carries country and language over from another scene. The
 * four-argument SetGameInfo stores the addresses through SetOnlyGameInfo and then builds the keys
 * from the stored fields, so SetOnlyGameInfo alone can change the addresses under unchanged keys.
 */
#include "shell/data/FactoryGlobalParams.h"

#include "shell/data/AppInfo.h"
#include "shell/data/GDUtil.h"
#include "shell/host/PlatformAPI.h"

namespace billiards {

// iVersion is folded from szVersion, so szVersion has to stay declared ahead of it: members are
// initialised in declaration order.
FactoryGlobalParams::FactoryGlobalParams()
    : szVersion(PlatformAPI::GetSelfAppVersion()), iVersion(AppInfo::FoldVersion(szVersion)) {}

void FactoryGlobalParams::SyncData(const std::string& strSceneName) {
    if (const auto previous = GDUtil::GetGlobalParams(strSceneName)) {
        m_iCountryID = previous->m_iCountryID;
        m_iLanguageType = previous->m_iLanguageType;
    }
}

void FactoryGlobalParams::SetGameInfo(const std::string& strIp, std::uint32_t iPort, const std::string& strIntranetIp,
                                      std::uint32_t iIntranetPort) {
    SetOnlyGameInfo(strIp, iPort, strIntranetIp, iIntranetPort);
    // Host "h" with port 7000 gives "h:7000" here and "h:7001" below.
    m_strMainKey = m_strIP + ":" + std::to_string(m_iMainPort);
    m_strAllKey = m_strIP + ":" + std::to_string(m_iAllPort);
}

void FactoryGlobalParams::SetOnlyGameInfo(const std::string& strIp, std::uint32_t iPort,
                                          const std::string& strIntranetIp, std::uint32_t iIntranetPort) {
    m_strIP = strIp;
    m_iMainPort = iPort;
    m_iAllPort = iPort + 1;
    m_strIntranetIP = strIntranetIp;
    m_iIntranetMainPort = iIntranetPort;
    m_iIntranetAllPort = iIntranetPort + 1;
}

void FactoryGlobalParams::SetGameInfo(const std::string& strUrl, const std::string& strBakUrl) {
    m_strUrl = strUrl;
    m_strBakUrl = strBakUrl;
    m_strHttpKey = strUrl;
}

} // namespace billiards
