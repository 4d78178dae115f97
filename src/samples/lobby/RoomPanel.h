#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "shell/data/GlobeData.h"
#include "shell/panels/BasePanel.h"

#include <vector>

namespace billiards::samples {

/// A row of the room list; its button asks to play in that room.
class UIRoomInfo final : public Component {
public:
    Handle<Text> textPoint;
    Handle<Text> textBasePoint;
    Handle<Text> textTime;
    Handle<Button> btnPlay;
    RoomItemInfo roomItemInfo;

    void SetRoomInfo(const RoomItemInfo& room);
    void Describe(Fields& fields) override;
    void OnStart() override;
};

/// The rooms of one game.
class RoomPanel final : public BasePanel {
public:
    Handle<Text> textGame;
    Handle<Button> btnClose;
    /// The hidden row that the others are copies of.
    Handle<UIRoomInfo> uiRoomInfo;
    std::vector<Handle<UIRoomInfo>> lisUIRoomInfo;

    /// Shows the game's rooms, the lowest base point first.
    void InitRoomInfo(int iGameID);

    void OnClick(Handle<Node> go) override;
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override { ShowUI(false); }

private:
    void RemoveRows();
};

} // namespace billiards::samples
