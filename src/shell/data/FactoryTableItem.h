#pragma once

#include "shell/data/FactoryPlayerNode.h"
#include "shell/data/GameDefine.h"

#include <memory>
#include <vector>

namespace billiards {

/// The seats of a table, by the server's numbers and by local ones. Lookups give an empty handle for a seat that is
/// illegal or free, and for a player who is not a T.
class FactoryTableItem : public Object {
public:
    /// Where the own player always sits.
    static constexpr int kMyLocalPos = 1;
    static constexpr int kNoSeat = -1;

    int TableID = 0;
    int MyServerTablePos = kNoSeat;
    /// The same players twice, a slot for each seat; whoever seats or unseats one changes both.
    std::vector<std::shared_ptr<FactoryPlayerNode>> ServerTablePlayers;
    std::vector<std::shared_ptr<FactoryPlayerNode>> ClientTablePlayers;

    /// A game's table names its own number of seats here.
    explicit FactoryTableItem(int maxPlayerNum = GameDefine::MAX_NODE_NUM)
        : ServerTablePlayers(maxPlayerNum), ClientTablePlayers(maxPlayerNum) {}

    int GetMaxPlayerNum() const { return static_cast<int>(ServerTablePlayers.size()); }
    bool IsPosLegal(int posIndex) const { return posIndex >= 0 && posIndex < GetMaxPlayerNum(); }
    /// kNoSeat for a negative seat, or while the own player has none; a seat beyond the last wraps round.
    int GetLocalPosByServerPos(int serverTablePos) const;
    /// How many seats are taken.
    int GetTablePlayerNum() const;

    template <class T = FactoryPlayerNode>
    Handle<T> LocalPlayer(int localTablePos) const {
        return IsPosLegal(localTablePos) ? dynamic_cast<T*>(ClientTablePlayers[localTablePos].get()) : nullptr;
    }
    template <class T = FactoryPlayerNode>
    Handle<T> ServerPlayer(int serverTablePos) const {
        return IsPosLegal(serverTablePos) ? dynamic_cast<T*>(ServerTablePlayers[serverTablePos].get()) : nullptr;
    }
    template <class T = FactoryPlayerNode>
    Handle<T> MyPlayer() const {
        return LocalPlayer<T>(kMyLocalPos);
    }
    /// The one in the lowest server seat.
    template <class T = FactoryPlayerNode>
    Handle<T> FindPlayerByUserID(int iUserID) const {
        return ServerPlayer<T>(ServerPosOfUser(iUserID));
    }

private:
    int ServerPosOfUser(int userId) const;
};

} // namespace billiards
