#pragma once

#include "foundation/dispatch/IDispatcher.h"

#include <fmt/core.h>

namespace billiards {

/// The key and the content of a status event on one line; a request's type and status follow after bars.
inline std::string StatusText(const SocketStatusInfo& event) {
    const auto* detail = event.m_content.As<SocketDetailInfo>();
    if (!detail)
        return event.m_strMsgType + " " + event.m_content.Get<std::string>();
    const std::string text = event.m_strMsgType + " " + detail->errorContent;
    return detail->reqType == 0 ? text : fmt::format("{}|{}|{}", text, detail->reqType, detail->reqHttpStatus);
}

/// Takes the events that are waiting.
inline std::vector<std::string> TakeStatusTexts(IDispatcher& transport) {
    std::vector<std::string> texts;
    while (const auto event = transport.GetSocketStatus())
        texts.push_back(StatusText(*event));
    return texts;
}

} // namespace billiards
