#pragma once

namespace billiards {

/// The codes of lobby requests. A reply has no code of its own: it takes that of its request.
struct HttpMsgType {
    static constexpr int HANDLE_APP_ACTIVATE = 1;
    static constexpr int HANDLE_VERSION_CHECK = 2;
    static constexpr int HANDLE_GAME_CONFIG = 3;
    static constexpr int HANDLE_ROLL_NOTICE = 4;
    static constexpr int HANDLE_FB_THIRD_LOGIN = 5;
    static constexpr int HANDLE_GUEST_LOGIN = 6;
    static constexpr int HANDLE_USER_LOGIN = 7;
    static constexpr int HANDLE_ALL_SERVER = 8;
    static constexpr int HANDLE_GET_ROOM_ONLINE_NUM = 9;
    static constexpr int HANDLE_USER_RELIEF = 16;
    static constexpr int HANDLE_USER_GAME_STATE = 18;
    static constexpr int HANDLE_USER_GAME_INFO = 19;
    static constexpr int HANDLE_SET_USER_INFO = 21;
    static constexpr int HANDLE_GET_NEW_PROXY_INFO = 23;
    static constexpr int HANDLE_GET_USER_URL = 25;
    static constexpr int HANDLE_FIND_USER_NOW_GAME = 32;
    static constexpr int HANDLE_GET_OTHER_AWARD = 33;
    static constexpr int HANDLE_REFRESH_INFULL = 34;
    static constexpr int HANDLE_SEARCH_USERINFO = 51;
    static constexpr int HANDLE_USERID_PWD_LOGIN = 88;
};

} // namespace billiards
