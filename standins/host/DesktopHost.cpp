/*
 * Answers the client's host calls on a desktop and carries texts back to it. What Send queues
 * waits in m_outbox until the client has named a node and a method; OnFrameBegin then delivers the
 * texts in order, one a frame. FinishActivity only stores the quit record and the scene, and the
 * program that polls them stops the application. System names come from uname, language and
 * country from LANG, and the made-up address from the preferences.
 */
#include "standins/host/DesktopHost.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "foundation/http/Url.h"
#include "foundation/util/Tools.h"
#include "shell/attribution/TrakoraFactory.h"
#include "shell/data/AppInfo.h"
#include "shell/host/PlatformAPI.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <random>

namespace billiards::host {
namespace {

utsname SystemNames() {
    // Zeroed first, so that the names are terminated strings even if uname fails and writes
    // nothing.
    utsname names{};
    uname(&names);
    return names;
}

/// "en" and "US" of a locale such as "en_US.UTF-8", which they also are where the locale names no country.
std::pair<std::string, std::string> LanguageAndCountry() {
    const char* variable = std::getenv("LANG");
    const std::string locale = variable ? variable : "";
    // Encoding and modifier are cut off first: "de_DE@euro" gives "de" and "DE", while "C.UTF-8"
    // leaves the single part "C" and so falls back.
    const auto parts = Tools::splitStr(locale.substr(0, locale.find_first_of(".@")), "_");
    return parts.size() == 2 ? std::pair(parts[0], parts[1]) : std::pair<std::string, std::string>("en", "US");
}

} // namespace

DesktopHost::DesktopHost() {
    // The client gets bare pointers to this object and its member, so the host must stay where it
    // is until the destructor takes them back.
    PlatformAPI::SetHost(this);
    TrakoraFactory::SetSdk(&m_attribution);
}

DesktopHost::~DesktopHost() {
    PlatformAPI::SetHost(nullptr);
    TrakoraFactory::SetSdk(nullptr);
}

void DesktopHost::OnFrameBegin() {
    // Without a callback the texts stay queued and none is lost.
    if (m_outbox.empty() || m_callbackNode.empty())
        return;
    // Copy first: the receiver may change the callback.
    const std::string node = m_callbackNode;
    const std::string method = m_callbackMethod;
    // Taken out before the delivery, so that a text the receiver sends in reply queues behind the
    // rest and waits for a later frame. A text that finds no method is logged and dropped, not
    // tried again.
    const std::string text = std::move(m_outbox.front());
    m_outbox.erase(m_outbox.begin());
    if (!PlatformAPI::DeliverMessage(node, method, text))
        Log::Warning("DesktopHost: the node {} has no method {}", node, method);
}

void DesktopHost::SetCallBack(const std::string& nodeName, const std::string& methodName) {
    m_callbackNode = nodeName;
    m_callbackMethod = methodName;
}

void DesktopHost::FinishActivity(int /*resultCode*/, const std::string& quitRecordJson) {
    // A second call must not replace the record, or it would no longer belong to the scene stored
    // with it.
    if (m_quitRecord)
        return;
    m_quitRecord = KinetBackCocosDataDef::FromJson(quitRecordJson);
    m_quitScene = World::Current().ActiveSceneName();
}

void DesktopHost::OpenWebView(const std::string& url, const std::string& title, const std::string& /*portrait*/) {
    // The query is cut off so that whatever the client put into it stays out of the log.
    Log::Info("DesktopHost: the client asks for the web view \"{}\" at {}", title, Url::WithoutQuery(url));
}

void DesktopHost::OpenBrowser(const std::string& url) {
    Log::Info("DesktopHost: the client asks for a browser at {}", Url::WithoutQuery(url));
}

void DesktopHost::TurnScreen(ScreenTurn turn) {
    Application::Current().SetOrientation(turn == ScreenTurn::Portrait ? Orientation::Portrait
                                                                       : Orientation::Landscape);
}

std::string DesktopHost::GetMacAddress() {
    constexpr const char* kKey = "desktop_mac_address";
    // Made on the first request and saved at once, so later starts with the same preferences
    // report the same address.
    if (!Preferences::HasKey(kKey)) {
        // The first byte marks an address that no manufacturer has handed out.
        std::string address = "02";
        std::random_device source;
        // Five random bytes follow the fixed one, which makes six. Each is padded to two digits:
        // 10 becomes ":0A".
        for (int byte = 1; byte < 6; ++byte)
            address += fmt::format(":{:02X}", source() & 0xFF);
        Preferences::SetString(kKey, address);
        Preferences::Save();
    }
    return Preferences::GetString(kKey);
}

std::string DesktopHost::GetOsVersion() {
    return SystemNames().release;
}

std::string DesktopHost::GetOsTypeName() {
    return SystemNames().sysname;
}

std::string DesktopHost::GetSelfAppVersion() {
    return std::string(AppInfo::GetAppVersion());
}

std::string DesktopHost::GetSysLanguageName() {
    return LanguageAndCountry().first;
}

std::string DesktopHost::GetCountryName() {
    return LanguageAndCountry().second;
}

std::string DesktopHost::GetDeviceUserName() {
    return GetOsTypeName() + " " + SystemNames().machine;
}

void DesktopHost::LoggingSdk::Start(const std::string& /*key*/, const std::string& /*callbackObjectName*/) {
    Log::Info("Attribution: started");
}

void DesktopHost::LoggingSdk::SendRichEvent(const std::string& name, const Values& values) {
    std::string text;
    for (const auto& [key, value] : values)
        text += fmt::format(" {}={}", key, value);
    Log::Info("Attribution: {}{}", name, text);
}

} // namespace billiards::host
