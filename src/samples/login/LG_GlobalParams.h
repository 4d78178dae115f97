#pragma once

#include "shell/data/FactoryGlobalParams.h"
#include "shell/data/FactoryTableItem.h"

#include <optional>
#include <string>

namespace billiards::samples {

/// What the sample login remembers between runs. It holds secrets: never log it.
struct LocalUserLoginInfo {
    /// Values of iLastLoginType.
    static constexpr int kNone = 0;
    static constexpr int kFacebook = 1;
    static constexpr int kGuest = 2;
    static constexpr int kAccount = 3;

    int iLastLoginType = kNone;
    std::string szThirdOpenID;
    std::string szThirdOpenKey;
    int iGuestUserID = 0;
    std::string szGuestCode;
    int iAccountUserID = 0;
    /// The password's MD5 text.
    std::string szAccountPassword;

    bool HoldsNoGuest() const { return iGuestUserID == 0 && szGuestCode.empty(); }
};

/// The sample login's parameters, with the login memory, which lives in the credential store.
class LG_GlobalParams final : public FactoryGlobalParams {
public:
    LocalUserLoginInfo m_pLocalUserLoginInfo;
    /// What to tell the player of the latest reply, unless it was a success. The command sets it for the mediator.
    std::optional<std::string> m_strReplyError;

    LG_GlobalParams() { SetLocalUserLoginInfo(); }

    LocalUserLoginInfo& GetLocalUserLoginInfo() { return m_pLocalUserLoginInfo; }
    /// Loads the memory; the guest comes from the UserPrefs where the store has none.
    void SetLocalUserLoginInfo();
    /// Writes the memory to the store, and the guest to the UserPrefs too.
    void SaveUserLoginInfo() const;
};

class LG_TableItem final : public FactoryTableItem {};

} // namespace billiards::samples
