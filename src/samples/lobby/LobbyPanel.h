#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "shell/panels/BasePanel.h"

#include <vector>

namespace billiards::samples {

/// A row of the game list; its button asks for that game's rooms.
class UIGameInfo final : public Component {
public:
    Handle<Button> btnPlay;
    Handle<Text> textGameID;
    int m_iGameID = -1;

    void SetGameInfo(int iGameID);
    void Describe(Fields& fields) override;
    void OnStart() override;
};

/// The sample lobby's main screen: the player, a row for each game, play-now and exit.
class LobbyPanel final : public BasePanel {
public:
    Handle<Text> textNickName;
    Handle<Text> textMoney;
    Handle<Button> btnExit;
    Handle<Button> btnPlayNow;
    /// The hidden row that the others are copies of.
    Handle<UIGameInfo> uiGameInfo;

    void InitUserInfo();
    /// Makes a row for each game of the GameProfiles, in place of any earlier ones.
    void InitGameInfo();

    void OnClick(Handle<Node> go) override;
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    std::vector<Handle<Node>> m_gameRows;
};

} // namespace billiards::samples
