#pragma once

namespace billiards {

/// The inside messages of the network test.
struct AG_GameDefine {
    /// Carries the round trip in milliseconds, as a std::int64_t.
    static constexpr const char* TEST_NET_NOTICE = "testNetDealyTime";
    /// Too many probes went unanswered; the connection is still open.
    static constexpr const char* TEST_NET_DELAY_TOO_LONG = "testNetDealyTooLong";
};

/// The values of AG_TableItem::GameState.
struct A_GAME_STATE {
    /// Seated, with no game running.
    static constexpr int A_GAME_NO = 0;
    static constexpr int A_GAME_GETUP = 1;
    static constexpr int A_GAME_WATCH = 2;
    static constexpr int A_GAME_START = 3;
    static constexpr int A_ONE_GAME_END = 4;
};

} // namespace billiards
