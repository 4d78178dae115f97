#pragma once

#include "engine/scene/Component.h"
#include "foundation/Engine.h"

#include <string>
#include <string_view>

namespace billiards::samples {

/// Starts eight-ball without a host, from credentials that a developer types. Every value is stored as it is typed, and
/// from then on a game that quits comes back here.
class IDTokenLoginScene final : public Component {
public:
    static constexpr std::string_view USER_ID_KEY = "test_login_user_id";
    /// This one alone is kept in the credential store.
    static constexpr std::string_view USER_TOKEN_KEY = "test_login_user_token";
    static constexpr std::string_view GAME_KEY = "test_login_game";
    static constexpr std::string_view SERVER_IP_KEY = "test_login_server_ip";
    static constexpr std::string_view SERVER_PORT_KEY = "test_login_server_port";
    static constexpr std::string_view GROUP_ID_KEY = "test_login_group_id";
    static constexpr std::string_view FD_ROOM_CODE_KEY = "test_login_fd_room_code";
    static constexpr std::string_view FD_ROOM_RULE_KEY = "test_login_fd_room_rule";

    /// An absent value reads as 0, or as the empty text.
    static int GetCacheInt(std::string_view key);
    static std::string GetCacheString(std::string_view key);
    static void SaveCacheInt(std::string_view key, int value);
    static void SaveCacheString(std::string_view key, std::string value);

    /// Stores the choice and shows the inputs that it needs; the prompt, at index 0, is no choice.
    static void ChooseGameMode(int gameModeIndex);
    /// Fills the login record and loads start-up. Throws std::invalid_argument for the first value that is missing.
    static void OnBtnLogin();

    void OnCreate() override;
};

} // namespace billiards::samples
