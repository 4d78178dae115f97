#pragma once

#include "foundation/wire/FactoryMessage.h"

namespace billiards {

/// The requests that every game-server connection needs. A key without a transport sends nothing. Main thread only.
class BaseGameSendMsg {
public:
    static constexpr const char* kDefaultGameVersion = "V1.01";

    /// Both go out with every authentication.
    static inline std::string m_strGameVersion = kDefaultGameVersion;
    static inline int m_iNewGameVer = 0;

    static void ResetGameStrVersion(std::string strVer) { m_strGameVersion = std::move(strVer); }
    static void ResetGameSelfVersion(int iVer) { m_iNewGameVer = iVer; }

    /// Throws std::invalid_argument unless the login record names one of the billiards games.
    static void SendAuthenReq(const std::string& sKey);
    /// The scene's player's request without a private room, for a game that sends its own. Uses up the block server.
    static AuthenReqDef NewAuthenReq();
    static void SendCommonKeepAliveMsg(const std::string& sKey);
    static void SendTestNetReq(const std::string& sKey, int iType);

    /// 1 for the scene's language type 0, else 2.
    static std::int8_t MappingLanguage2ServerFlag();
};

} // namespace billiards
