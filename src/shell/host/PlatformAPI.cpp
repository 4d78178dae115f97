/*
 * Passes the client's requests to the host application and the host's texts back to a scene node.
 * Outgoing calls go through Host(), so they also work while no host is set. Incoming texts come
 * through DeliverMessage, which finds their receiver by node and method name.
 */
#include "shell/host/PlatformAPI.h"

#include "engine/app/Device.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "foundation/Engine.h"

namespace billiards {
namespace {

constexpr int kActivityResultOk = -1;

std::string OrNullText(const std::string& text) {
    return text.empty() ? "null" : text;
}

} // namespace

void PlatformAPI::SetHost(IHostApi* host) {
    m_host = host;
}

IHostApi& PlatformAPI::Host() {
    // The base class answers with empty texts and zeros, so callers need no null check.
    static IHostApi noHost;
    return m_host ? *m_host : noHost;
}

bool PlatformAPI::DeliverMessage(const std::string& nodeName, const std::string& methodName, const std::string& text) {
    // An empty node name skips the search and ends in false, as does a node that is not found.
    const Handle<Node> node = nodeName.empty() ? nullptr : World::Current().Find(nodeName);
    bool received = static_cast<bool>(node);
    if (node)
        Guarded([&] { received = node->CallMethod(methodName, text); });
    return received;
}

void PlatformAPI::OpenActivity(const std::string& /*strActivityName*/, const std::string& szUserLoginData) {
    Host().FinishActivity(kActivityResultOk, szUserLoginData);
}

void PlatformAPI::SetScreenOrientation(const std::string& orientation) {
    // Any text but "1" means landscape.
    Host().TurnScreen(orientation == "1" ? ScreenTurn::Portrait : ScreenTurn::Landscape);
}

int PlatformAPI::GetScreenOrientation() {
    return Screen::IsPortrait() ? 1 : 0;
}

void PlatformAPI::OpenWebView(const std::string& strURL, const std::string& strTitleName, bool bPortraitb,
                              const std::string& extraInfo) {
    Host().OpenWebView(strURL, strTitleName + extraInfo, bPortraitb ? "1" : "0");
}

std::string PlatformAPI::GetNetStatusName() {
    constexpr const char* kNamesById[] = {"NONE", "GPRS", "WIFI"};
    // GetNetStatusID returns 0 to 2, so the names must keep its order: a local network is 2 and
    // gives "WIFI".
    return kNamesById[GetNetStatusID()];
}

int PlatformAPI::GetNetStatusID() {
    switch (Device::Current().reachability) {
    case Reachability::LocalNetwork: return 2;
    case Reachability::CarrierData: return 1;
    case Reachability::None: break;
    }
    return 0;
}

std::string PlatformAPI::GetMacAddress() {
    return OrNullText(Host().GetMacAddress());
}

std::string PlatformAPI::GetIMEI() {
    return OrNullText(Host().GetIMEI());
}

} // namespace billiards
