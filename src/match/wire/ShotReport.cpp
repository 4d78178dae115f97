/*
 * Reads a shot report from a peer and checks its lengths and ball ids against the message and the
 * table before the payload is parsed.
 */
#include "match/wire/ShotReport.h"

namespace billiards {

ShotReport ShotReport::Read(ByteView message, const TableMeasures& table) {
    std::size_t commonHeadSize = 0;
    const auto head = XConvert::ToObject<HitResultInfoDef>(message, commonHeadSize);
    if (head.ucInfoHeadLen < commonHeadSize || head.ucInfoHeadLen > head.uiTotalMsgLen ||
        head.uiTotalMsgLen > message.size())
        throw WireError("the lengths in a shot report do not fit the message");
    // On a table of 16 balls the shift drops bits 0 to 15, so anything left names an unknown ball.
    if (head.cFirstHitIndex < 0 || head.cFirstHitIndex >= table.ballCount ||
        (head.uiIntoPocketInfo | head.uiHitBoardState) >> table.ballCount != 0)
        throw WireError("a shot report names a ball that the game does not have");
    return {head, ShotPayload::Read(message.first(head.uiTotalMsgLen).subspan(head.ucInfoHeadLen), table.ballCount)};
}

} // namespace billiards
