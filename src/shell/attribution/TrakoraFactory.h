#pragma once

#include "engine/scene/Component.h"
#include "foundation/Engine.h"
#include "shell/attribution/IAttributionSdk.h"

namespace billiards {

/// The client's only contact with the install-attribution SDK: it starts it once and reports business events.
class TrakoraFactory final : public Component {
public:
    /// The keys of an event's values.
    static constexpr const char* MAC = "mac";
    static constexpr const char* USER_ID = "user_id";
    static constexpr const char* RECHARGE_ID = "recharge_id";
    static constexpr const char* AMOUNT = "amount";
    static constexpr const char* CURRENCY = "currency";
    /// The events.
    static constexpr const char* CLICK_GAME = "click_game";
    static constexpr const char* REGISTER_ACCOUNT = "register_account";
    static constexpr const char* LOGIN_GAME = "login_game";
    static constexpr const char* PLAY_GAME = "play_game";
    static constexpr const char* EFFECTIVE_ACCOUNT = "effective_account";
    static constexpr const char* GAME_RECHARGE = "game_recharge";
    static constexpr const char* COMM_EVENT = "comm_event";

    /// For the host, whose SDK must outlive its use; with null, events go nowhere.
    static void SetSdk(IAttributionSdk* sdk) { m_sdk = sdk; }
    /// Made at first use, on a node that survives scene changes.
    static TrakoraFactory& GetInstance();
    /// Lets Init start the SDK again.
    static void Reset() { bInit = false; }

    /// Only the process's first call does anything.
    void Init(bool isDebug);
    /// Calls the operation below that belongs to the event `P1`, with the other texts as its arguments.
    void trackEvent(const std::string& P1, const std::string& P2, const std::string& P3 = {},
                    const std::string& P4 = {}, const std::string& P5 = {});

    void trackClickGame(const std::string& mac);
    void trackRegisterAccount(const std::string& userId, const std::string& mac);
    void trackLoginGame(const std::string& userId, const std::string& mac);
    void trackPlayGame(const std::string& userId, const std::string& mac);
    void trackEffectiveAccount(const std::string& userId, const std::string& mac);
    void trackGameRecharge(const std::string& userId, const std::string& rechargeId, const std::string& strPrice,
                           const std::string& mac);
    void trackCommEvent(const std::string& eventName, const std::string& userId, const std::string& mac);

private:
    static IAttributionSdk& Sdk();
    static void TrackUser(std::string_view logPrefix, const std::string& event, const std::string& userId,
                          const std::string& mac);

    static inline IAttributionSdk* m_sdk = nullptr;
    static inline bool bInit = false;
    static inline Handle<TrakoraFactory> m_instance;
};

} // namespace billiards
