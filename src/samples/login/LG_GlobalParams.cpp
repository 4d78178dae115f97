#include "samples/login/LG_GlobalParams.h"

#include "engine/platform/CredentialStore.h"
#include "foundation/util/Strings.h"
#include "shell/config/UserPrefs.h"

namespace billiards::samples {
namespace {

constexpr const char* kGuestIdKey = "login_guest_userid";

constexpr std::pair<const char*, int LocalUserLoginInfo::*> kStoredNumbers[] = {
    {"last_login_type", &LocalUserLoginInfo::iLastLoginType},
    {kGuestIdKey, &LocalUserLoginInfo::iGuestUserID},
    {"account_userid", &LocalUserLoginInfo::iAccountUserID}};

constexpr std::pair<const char*, std::string LocalUserLoginInfo::*> kStoredTexts[] = {
    {"facebook_login_open_id", &LocalUserLoginInfo::szThirdOpenID},
    {"facebook_login_open_key", &LocalUserLoginInfo::szThirdOpenKey},
    {UserPrefs::kGuestCodeKey, &LocalUserLoginInfo::szGuestCode},
    {"account_password", &LocalUserLoginInfo::szAccountPassword}};

} // namespace

void LG_GlobalParams::SetLocalUserLoginInfo() {
    LocalUserLoginInfo& memory = m_pLocalUserLoginInfo;
    for (const auto& [key, field] : kStoredNumbers)
        memory.*field = ParseNumber<int>(CredentialStore::Get(key).value_or("")).value_or(0);
    for (const auto& [key, field] : kStoredTexts)
        memory.*field = CredentialStore::Get(key).value_or("");

    if (memory.HoldsNoGuest()) {
        memory.iGuestUserID = UserPrefs::GetInt(kGuestIdKey);
        memory.szGuestCode = UserPrefs::GetString(UserPrefs::kGuestCodeKey);
    }
}

void LG_GlobalParams::SaveUserLoginInfo() const {
    const LocalUserLoginInfo& memory = m_pLocalUserLoginInfo;
    for (const auto& [key, field] : kStoredNumbers)
        CredentialStore::Set(key, std::to_string(memory.*field));
    for (const auto& [key, field] : kStoredTexts)
        CredentialStore::Set(key, memory.*field);

    UserPrefs::SetInt(kGuestIdKey, memory.iGuestUserID, false);
    UserPrefs::SetString(UserPrefs::kGuestCodeKey, memory.szGuestCode, true);
}

} // namespace billiards::samples
