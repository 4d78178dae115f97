#pragma once

#include "shell/host/HostRecords.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace billiards::samples {

/// Reads the envelope of an event that the host sends. Malformed JSON throws HostRecordError.
struct CocosMessageBridge {
    /// Throws std::invalid_argument for an empty text.
    static CocosSendMessage AsCocosSendMessage(std::string_view cocosSendContent) {
        if (cocosSendContent.empty())
            throw std::invalid_argument("cocos send content must not be null");
        return CocosSendMessage::FromJson(cocosSendContent);
    }

    /// The event's data, as T::FromJson reads it. Another event gives none, or throws std::invalid_argument.
    template <class T>
    static std::optional<T> GetMessageExpected(const std::string& eventID, std::string_view cocosSendContent,
                                               bool needThrow) {
        const CocosSendMessage message = AsCocosSendMessage(cocosSendContent);
        if (message.eventId == eventID)
            return T::FromJson(message.data);
        if (needThrow)
            throw std::invalid_argument("not expected event: " + eventID);
        return std::nullopt;
    }
};

} // namespace billiards::samples
