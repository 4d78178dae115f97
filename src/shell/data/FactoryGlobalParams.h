#pragma once

#include "engine/scene/Handle.h"
#include "foundation/Engine.h"
#include "shell/data/ISyncData.h"

#include <cstdint>

namespace billiards {

/// A scene's addresses, dispatcher keys, language and version.
class FactoryGlobalParams : public Object, public ISyncData {
public:
    /// The game server. The all-port is always the main port + 1.
    std::string m_strIP;
    std::uint32_t m_iMainPort = 0;
    std::uint32_t m_iAllPort = 0;
    /// The same server as a proxy is asked to reach it.
    std::string m_strIntranetIP;
    std::uint32_t m_iIntranetMainPort = 0;
    std::uint32_t m_iIntranetAllPort = 0;
    /// The keys of the two game-server transports; they stay when the server redirects.
    std::string m_strMainKey;
    std::string m_strAllKey;
    /// The lobby service, and the key of its transport.
    std::string m_strUrl;
    std::string m_strBakUrl;
    std::string m_strHttpKey;
    int m_iCountryID = 1;
    /// 0 is Indonesian; the others are English.
    int m_iLanguageType = 1;
    int m_iNowVerType = 0;
    /// The host application's version, as a text and folded into a number.
    std::string szVersion;
    int iVersion = 0;
    int m_iLanguageTypeCount = 4;

    FactoryGlobalParams();

    /// Takes over the country and the language.
    void SyncData(const std::string& strSceneName) override;

    /// Sets the game server's addresses and derives both keys from them.
    void SetGameInfo(const std::string& strIp, std::uint32_t iPort, const std::string& strIntranetIp,
                     std::uint32_t iIntranetPort);
    /// Leaves the keys as they are.
    void SetOnlyGameInfo(const std::string& strIp, std::uint32_t iPort, const std::string& strIntranetIp,
                         std::uint32_t iIntranetPort);
    /// Sets the lobby service's addresses and key.
    void SetGameInfo(const std::string& strUrl, const std::string& strBakUrl);
};

} // namespace billiards
