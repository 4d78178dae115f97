#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "foundation/Engine.h"
#include "foundation/dispatch/DispatcherInfo.h"
#include "foundation/dispatch/MsgContent.h"

#include <functional>
#include <string>

namespace billiards::samples {

/// The built-in click, under the name by which the sample scenes register it.
constexpr const char* kClickSound = "click_1";
void PlayClick();

/// A warning box with a confirm button alone.
void ShowWarning(std::string text, std::function<void()> onConfirm = {});
/// Shows the warning for "socketNotLink", "socketError" or "netStatusError"; false for any other message.
bool WarnOfNetworkTrouble(const std::string& strMsgType, const MsgContent& msgContent);

/// Gives the scene's parameters the lobby service's addresses from the server configuration.
void UseConfiguredLobbyService();
/// The transport to the lobby service that the scene's parameters name.
DispatcherInfo LobbyServiceTransport();

/// Makes a copy of a hidden row the last row of the same list.
Handle<Node> AddRowLike(const Component& templateRow);

} // namespace billiards::samples
