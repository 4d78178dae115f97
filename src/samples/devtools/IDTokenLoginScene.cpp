/*
 * Keeps a developer's login values in storage and starts the game from them. Storage, not the
 * widgets, carries the data: OnCreate fills the inputs from it, each edit is written back at once,
 * and OnBtnLogin reads everything from it again. The table kStoredInputs ties a node to its key
 * and kind, and both the filling and the showing of inputs walk it. The login record is shared
 * with start-up, so it has to be filled before the start-up scene is loaded.
 */
#include "samples/devtools/IDTokenLoginScene.h"

#include "engine/platform/CredentialStore.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/World.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "foundation/util/NetUtils.h"
#include "foundation/util/Strings.h"
#include "shell/data/GameDefine.h"
#include "shell/start/AppDelegate.h"

#include <array>
#include <stdexcept>

namespace billiards::samples {
namespace {

using TestLogin = IDTokenLoginScene;

constexpr std::string_view GD = "gd";
constexpr std::string_view FD = "fd";
// The index into this list is what is stored under GAME_KEY, 1 for gd and 2 for fd, so a new order
// would change the meaning of choices already stored.
constexpr std::array<std::string_view, 3> GameOptions{"select game mode", GD, FD};

struct StoredInput {
    const char* node;
    std::string_view key;
    bool isNumber = false;
    bool isForPrivateRoom = false;
};

constexpr StoredInput kStoredInputs[] = {
    {.node = "InputUserId", .key = TestLogin::USER_ID_KEY, .isNumber = true},
    {.node = "InputUserToken", .key = TestLogin::USER_TOKEN_KEY},
    {.node = "InputServerIp", .key = TestLogin::SERVER_IP_KEY},
    {.node = "InputServerPort", .key = TestLogin::SERVER_PORT_KEY, .isNumber = true},
    {.node = "InputGroupId", .key = TestLogin::GROUP_ID_KEY, .isNumber = true, .isForPrivateRoom = true},
    {.node = "InputRoomCode", .key = TestLogin::FD_ROOM_CODE_KEY, .isNumber = true, .isForPrivateRoom = true},
    {.node = "InputRoomRule", .key = TestLogin::FD_ROOM_RULE_KEY, .isForPrivateRoom = true}};

// The scene must hold a node of this name that carries a T; both are used at once.
template <class T>
T& LoginWidget(std::string_view name) {
    return *World::Current().Find(name)->GetComponent<T>();
}

/// Empty for the prompt and for an index outside the list.
std::string_view GameModeAt(int index) {
    return index > 0 && index < std::ssize(GameOptions) ? GameOptions[index] : std::string_view();
}

// A number that is absent reads as 0 and is shown as an empty input, not as "0".
std::string StoredText(const StoredInput& input) {
    if (!input.isNumber)
        return TestLogin::GetCacheString(input.key);
    const int number = TestLogin::GetCacheInt(input.key);
    return number > 0 ? std::to_string(number) : "";
}

// Text that does not parse as a number stores nothing, so the last number that did parse stays in
// force.
void StoreTyped(const StoredInput& input, const std::string& text) {
    if (!input.isNumber)
        TestLogin::SaveCacheString(input.key, text);
    else if (const std::optional<int> number = ParseDecimal<int>(text))
        TestLogin::SaveCacheInt(input.key, *number);
}

void RequireLoginValue(bool isGiven, std::string_view name) {
    if (!isGiven)
        throw std::invalid_argument(fmt::format("{} required", name));
}

} // namespace

int IDTokenLoginScene::GetCacheInt(std::string_view key) {
    return Preferences::GetInt(key);
}

// The test for the token key has to match the one in SaveCacheString, or the token would be
// written to one store and read from the other.
std::string IDTokenLoginScene::GetCacheString(std::string_view key) {
    return key == USER_TOKEN_KEY ? CredentialStore::Get(key).value_or("") : Preferences::GetString(key);
}

void IDTokenLoginScene::SaveCacheInt(std::string_view key, int value) {
    Preferences::SetInt(key, value);
    Preferences::Save();
}

void IDTokenLoginScene::SaveCacheString(std::string_view key, std::string value) {
    // Returns early so that the token does not reach the preferences as well.
    if (key == USER_TOKEN_KEY) {
        CredentialStore::Set(key, std::move(value));
        return;
    }
    Preferences::SetString(key, std::move(value));
    Preferences::Save();
}

void IDTokenLoginScene::OnCreate() {
    for (const StoredInput& input : kStoredInputs) {
        auto& field = LoginWidget<InputField>(input.node);
        // Filled silently and before the handler is attached, so that showing a stored value does
        // not write it back.
        field.SetTextWithoutNotify(StoredText(input));
        // The handler keeps a reference to the table entry, which is valid because the table lives
        // as long as the program.
        field.onValueChanged.Add(this, [&input](const std::string& text) { StoreTyped(input, text); });
    }
    LoginWidget<Button>("Button").onClick.Add(this, OnBtnLogin);

    auto& picker = LoginWidget<Dropdown>("GamePicker");
    picker.SetOptions({GameOptions.begin(), GameOptions.end()});
    // Attached before the stored choice is set, so that a change the picker reports also runs
    // ChooseGameMode and brings the private-room inputs into line.
    picker.onValueChanged.Add(this, ChooseGameMode);
    if (const int stored = GetCacheInt(GAME_KEY); !GameModeAt(stored).empty())
        picker.SetValue(stored);
}

void IDTokenLoginScene::ChooseGameMode(int gameModeIndex) {
    const std::string_view mode = GameModeAt(gameModeIndex);
    if (mode.empty())
        return;
    SaveCacheInt(GAME_KEY, gameModeIndex);
    // Choosing gd hides the group, room code and room rule inputs, and fd shows them; the other
    // inputs are not touched.
    for (const StoredInput& input : kStoredInputs)
        if (input.isForPrivateRoom)
            World::Current().Find(input.node)->SetActive(mode != GD);
}

void IDTokenLoginScene::OnBtnLogin() {
    const int userId = GetCacheInt(USER_ID_KEY);
    const std::string token = GetCacheString(USER_TOKEN_KEY);
    const std::string address = GetCacheString(SERVER_IP_KEY);
    const int port = GetCacheInt(SERVER_PORT_KEY);
    // An absent number reads as 0, so one test for a positive value rejects both a missing number
    // and a negative one.
    RequireLoginValue(userId > 0, "USER ID");
    RequireLoginValue(!token.empty(), "USER TOKEN");
    RequireLoginValue(!address.empty(), "SERVER IP");
    RequireLoginValue(port > 0, "SERVER PORT");

    KinetUserLoginDataDef& login = AppDelegate::m_userLoginData;
    login.iUserID = userId;
    login.szUserToken = token;
    login.iServerIP = NetUtils::LiteralIp2Int(address);
    login.iServerPort = port;

    const std::string_view mode = GameModeAt(GetCacheInt(GAME_KEY));
    RequireLoginValue(!mode.empty(), "GAME MODE");
    using enum GameDefine::GameIdEnum;
    login.iGameID = static_cast<int>(mode == GD ? Billiards8BallGd : Billiards8BallFd);
    // Under gd the group and room fields of the record are left as they are.
    if (mode == FD) {
        login.groupId = GetCacheInt(GROUP_ID_KEY);
        login.roomCode = GetCacheInt(FD_ROOM_CODE_KEY);
        login.roomRules = GetCacheString(FD_ROOM_RULE_KEY);
    }
    // Comes last, so that a missing value throws before start-up is loaded.
    AppDelegate::LoadStartUpScene();
}

} // namespace billiards::samples
