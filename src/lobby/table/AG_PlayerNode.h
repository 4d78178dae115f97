#pragma once

#include "foundation/wire/Bytes.h"
#include "shell/data/FactoryPlayerNode.h"

namespace billiards {

/// A player of a table game: the scene's own record, or the one in a seat.
class AG_PlayerNode : public FactoryPlayerNode {
public:
    int LocalTablePos = -1;
    int ServerTablePos = -1;
    /// Games won and played.
    int WinNum = 0;
    int AllNum = 0;
    /// 1 once the player has declared ready.
    int IfReady = 0;
    std::int64_t TimeoutCount = 0;
    bool isOffline = false;

    /// Leaves `isOffline` as it is.
    void ResetNode() override;
    /// Takes over the record of that scene, or else fills itself from the host's login record.
    void SyncData(const std::string& strSceneName) override;
    /// For the own seat: passes its experience and money on to the scene's own record.
    virtual void SyndDataToLobby();
    /// After the seat was filled from this message. The own seat takes the VIP type, which the message lacks.
    virtual void SetPlayerInfo(ByteView pMsg);

private:
    void FillFromLoginRecord();
    /// The scene's own record if it is of the same user, else empty.
    Handle<FactoryPlayerNode> OwnRecord() const;
};

} // namespace billiards
