/*
 * Turns room limits, which arrive as text, into numbers, and picks the four neighbouring room
 * types that the list shows. SortedAndPadded has to run before Window, which relies on getting at
 * least four entries with the dearest last.
 */
#include "lobby/panels/RoomChoice.h"

#include "foundation/util/CommonMethod.h"
#include "foundation/util/Strings.h"

#include <algorithm>

namespace billiards {

void RoomChoice::FillEmptyLimits(HttpRoomTypeInfo& room) {
    for (std::string* limit : {&room.szMinMoneyLimit, &room.szMaxMoneyLimit}) {
        if (limit->empty())
            *limit = std::to_string(kOpenLimit);
    }
}

std::int64_t RoomChoice::MinMoney(const HttpRoomTypeInfo& room) {
    return ParseDecimal<std::int64_t>(room.szMinMoneyLimit).value_or(kOpenLimit);
}

std::int64_t RoomChoice::MaxMoney(const HttpRoomTypeInfo& room) {
    return ParseDecimal<std::int64_t>(room.szMaxMoneyLimit).value_or(kOpenLimit);
}

std::string RoomChoice::LimitsText(const HttpRoomTypeInfo& room) {
    const std::string from = CommonMethod::MoneyString(MinMoney(room), MoneyFormat::kCompact);
    return MaxMoney(room) >= kOpenLimit
               ? from + " +"
               : from + " ~ " + CommonMethod::MoneyString(MaxMoney(room), MoneyFormat::kCompact);
}

std::vector<HttpRoomTypeInfo> RoomChoice::SortedAndPadded(std::vector<HttpRoomTypeInfo> rooms) {
    // Being stable, the sort keeps the incoming order among types with an equal iIfFreeRoom.
    std::ranges::stable_sort(rooms, {}, &HttpRoomTypeInfo::iIfFreeRoom);
    if (rooms.size() >= kSlots)
        return rooms;
    // Which type each slot takes when there are one, two or three.
    constexpr std::size_t kPadding[][kSlots] = {{0, 0, 0, 0}, {0, 0, 1, 1}, {0, 1, 2, 2}};
    std::vector<HttpRoomTypeInfo> padded;
    // An empty list would wrap the index, hence the need for one type at least. Two types A and B
    // become A, A, B, B.
    for (const std::size_t position : kPadding[rooms.size() - 1])
        padded.push_back(rooms[position]);
    return padded;
}

std::span<const HttpRoomTypeInfo> RoomChoice::Window(std::span<const HttpRoomTypeInfo> sorted, std::int64_t money) {
    // With minimums of 1K, 2K, 5K, 10K, 50K and 200K, money of 60K drops the last and leaves 2K to
    // 50K; money of 500 stops at the first four.
    while (sorted.size() > kSlots && MinMoney(sorted.back()) > money)
        sorted = sorted.first(sorted.size() - 1);
    return sorted.last(kSlots);
}

} // namespace billiards
