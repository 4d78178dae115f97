#pragma once

#include "foundation/wire/LobbyReplies.h"

#include <span>

namespace billiards {

/// The arithmetic of the room list: limits, order, and which room types get the slots.
struct RoomChoice {
    static constexpr int kSlots = 4;
    /// The limit that the service leaves empty; as a maximum it means none.
    static constexpr std::int64_t kOpenLimit = 999'999'999'999'999;

    static void FillEmptyLimits(HttpRoomTypeInfo& room);
    /// A limit that is no number counts as an empty one.
    static std::int64_t MinMoney(const HttpRoomTypeInfo& room);
    static std::int64_t MaxMoney(const HttpRoomTypeInfo& room);
    /// "2K ~ 50K", or "200K +" without a maximum.
    static std::string LimitsText(const HttpRoomTypeInfo& room);

    /// Sorts at least one room type, and repeats some until there is one for every slot.
    static std::vector<HttpRoomTypeInfo> SortedAndPadded(std::vector<HttpRoomTypeInfo> rooms);
    /// The four in a row that end with the best room this money affords, or the first four.
    static std::span<const HttpRoomTypeInfo> Window(std::span<const HttpRoomTypeInfo> sorted, std::int64_t money);
};

} // namespace billiards
