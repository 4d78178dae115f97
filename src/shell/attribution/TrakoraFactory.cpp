#include "shell/attribution/TrakoraFactory.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "foundation/util/HexUtil.h"
#include "shell/config/AgentProfiles.h"
#include "shell/host/PlatformAPI.h"

namespace billiards {

TrakoraFactory& TrakoraFactory::GetInstance() {
    if (!m_instance) {
        const Handle<Node> node = World::Current().FindOrCreate("TrakoraFactory");
        node->KeepAcrossScenes();
        m_instance = node->AddComponent<TrakoraFactory>();
    }
    return *m_instance;
}

void TrakoraFactory::Init(bool isDebug) {
    if (std::exchange(bInit, true))
        return;
    const std::string& key = AgentProfiles::GetAgentInfo().m_strAttributionKey;
    Sdk().SetDeveloperKey(key);
    Sdk().SetCustomerUserId(PlatformAPI::GetMacAddress());
    Sdk().SetDebug(isDebug);
    Sdk().Start(key, "TrakoraTrackerCallbacks");
}

void TrakoraFactory::trackEvent(const std::string& P1, const std::string& P2, const std::string& P3,
                                const std::string& P4, const std::string& P5) {
    if (P1 == CLICK_GAME)
        trackClickGame(P2);
    else if (P1 == REGISTER_ACCOUNT)
        trackRegisterAccount(P2, P3);
    else if (P1 == LOGIN_GAME)
        trackLoginGame(P2, P3);
    else if (P1 == PLAY_GAME)
        trackPlayGame(P2, P3);
    else if (P1 == EFFECTIVE_ACCOUNT)
        trackEffectiveAccount(P2, P3);
    else if (P1 == GAME_RECHARGE)
        trackGameRecharge(P2, P3, P4, P5);
    else if (P1 == COMM_EVENT)
        trackCommEvent(P2, P3, P4);
    else
        Log::Error("Unknown event: {}", P1);
}

void TrakoraFactory::trackClickGame(const std::string& mac) {
    Log::Info("trackClickGame mac: {}", mac);
    Sdk().SendRichEvent(CLICK_GAME, {{MAC, mac}});
}

void TrakoraFactory::trackRegisterAccount(const std::string& userId, const std::string& mac) {
    TrackUser("trackRegisterAccount", REGISTER_ACCOUNT, userId, mac);
}

void TrakoraFactory::trackLoginGame(const std::string& userId, const std::string& mac) {
    TrackUser("trackLoginGame", LOGIN_GAME, userId, mac);
}

void TrakoraFactory::trackPlayGame(const std::string& userId, const std::string& mac) {
    TrackUser("trackPlayGame", PLAY_GAME, userId, mac);
}

void TrakoraFactory::trackEffectiveAccount(const std::string& userId, const std::string& mac) {
    TrackUser("trackEffectiveAccount", EFFECTIVE_ACCOUNT, userId, mac);
}

void TrakoraFactory::trackGameRecharge(const std::string& userId, const std::string& rechargeId,
                                       const std::string& strPrice, const std::string& mac) {
    Log::Info("trackGameRecharge userId: {} rechargeId: {} Price: {}", userId, rechargeId, strPrice);
    Sdk().SendRichEvent(GAME_RECHARGE, {{USER_ID, userId},
                                        {RECHARGE_ID, rechargeId},
                                        {AMOUNT, HexUtil::ConvertStringToHex(strPrice)},
                                        {Sdk().RevenueKey(), strPrice},
                                        {CURRENCY, "USD"},
                                        {MAC, mac}});
}

void TrakoraFactory::trackCommEvent(const std::string& eventName, const std::string& userId, const std::string& mac) {
    TrackUser("trackCommEvent eventName: " + eventName, eventName, userId, mac);
}

IAttributionSdk& TrakoraFactory::Sdk() {
    static IAttributionSdk noSdk;
    return m_sdk ? *m_sdk : noSdk;
}

void TrakoraFactory::TrackUser(std::string_view logPrefix, const std::string& event, const std::string& userId,
                               const std::string& mac) {
    Log::Info("{} userId: {}", logPrefix, userId);
    Sdk().SendRichEvent(event, {{USER_ID, userId}, {MAC, mac}});
}

} // namespace billiards
