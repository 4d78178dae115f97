#include "shell/Shell.h"

#include "engine/scene/Registry.h"
#include "foundation/http/HttpLogicDataPack.h"
#include "foundation/net/AddressHook.h"
#include "resources/images/UIUserIcon.h"
#include "resources/packs/PVN_AssetLoadXmlMode.h"
#include "shell/attribution/TrakoraFactory.h"
#include "shell/config/AgentProfiles.h"
#include "shell/config/GameProfiles.h"
#include "shell/config/ServerProfiles.h"
#include "shell/config/ShopProfiles.h"
#include "shell/config/UserPrefs.h"
#include "shell/data/GDUtil.h"
#include "shell/data/GlobeData.h"
#include "shell/host/PlatformAPI.h"
#include "shell/net/BaseGameSendMsg.h"
#include "shell/net/BaseHttpSendMsg.h"
#include "shell/panels/LoadingPanel.h"
#include "shell/panels/MsgBoxPanel.h"
#include "shell/panels/SplashPanel.h"
#include "shell/quality/QualityAnalyze.h"
#include "shell/quality/QualityComponents.h"
#include "shell/start/AppDelegate.h"
#include "shell/text/GlobeText.h"
#include "shell/text/LanguageComponents.h"

namespace billiards::shell {
namespace {

RequestIdentity CurrentIdentity() {
    RequestIdentity identity{.mac = PlatformAPI::GetMacAddress(),
                             .platform = PlatformAPI::GetPlatForm(),
                             .agentId = AgentProfiles::GetAgentID(),
                             .version = PlatformAPI::GetSelfAppVersion(),
                             .languageType = GDUtil::globalParams()->m_iLanguageType};
    if (const auto player = GDUtil::myPlay()) {
        identity.userId = player->iUserID;
        identity.userToken = player->szUserToken;
    }
    return identity;
}

ResourceServers ConfiguredResourceServers() {
    return {{ServerProfiles::GetResourceURL(), ServerProfiles::GetResourceURL2(), ServerProfiles::GetResourceURL3()},
            GlobeData::GetInstance().m_pServerConfig.iClientResVersion};
}

} // namespace

void RegisterComponents(Registry& registry) {
    AddressHook::GetIpAddrInfo = PlatformAPI::GetV6IP;
    HttpLogicDataPack::GetIdentity = CurrentIdentity;
    PVN_AssetLoadXmlMode::GetResourceServers = ConfiguredResourceServers;
    UIUserIcon::HttpDispatcherKey = [] { return GDUtil::globalParams()->m_strHttpKey; };

    registry.Add<AppDelegate>("AppDelegate");
    registry.Add<LoadingPanel>("LoadingPanel");
    registry.Add<MsgBoxPanel>("MsgBoxPanel");
    registry.Add<SplashPanel>("SplashPanel");
    registry.Add<LanguageImage>("LanguageImage");
    registry.Add<LanguageText>("LanguageText");
    registry.Add<QualityActive>("QualityActive");
    registry.Add<QualityAnalyze>("QualityAnalyze");
    registry.Add<QualityMaterial>("QualityMaterial");
    registry.Add<QualityMaterials>("QualityMaterials");
    registry.Add<QualityShader>("QualityShader");
}

void Reset() {
    GlobeData::GetInstance() = {};
    GDUtil::Reset();
    AgentProfiles::m_pAgentInfo = {};
    ServerProfiles::Reset();
    GameProfiles::Reset();
    ShopProfiles::Reset();
    UserPrefs::Unload();
    GlobeText::ResetText();
    LanguageFactory::Reset();
    QualityFactory::Reset();
    TrakoraFactory::Reset();
    BaseGameSendMsg::ResetGameStrVersion(BaseGameSendMsg::kDefaultGameVersion);
    BaseGameSendMsg::ResetGameSelfVersion(0);
    BaseHttpSendMsg::UseDispatcherKey({});
}

} // namespace billiards::shell
