/*
 * Turns game events into JSON objects and hands each, as one line of text, to the callback given
 * at construction. Turn and Result share TableLine, which describes the table and its balls, and
 * then add their own keys; the other events are built in place. All of them end in Print, and the
 * journal keeps nothing between calls.
 */
#include "standins/server/Journal.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace billiards::server {
namespace {

using Line = nlohmann::ordered_json;

// The order of the checks matters: a potted ball is null, a cue ball placed by hand shows its
// placement rounded to the table's step, and after that a ball is either "spot" or its x and z
// position. The cue ball skips the first check, so it has an entry even when it is not in the set.
Line BallEntry(int id, const TableMeasures& table, const Standing& standing, const Layout& layout) {
    if (id != kCueBallId && !(standing.onTable & Ball(id)))
        return nullptr;
    if (id == kCueBallId && layout.placement)
        return {Quantise((*layout.placement)[0], table.positionStep),
                Quantise((*layout.placement)[1], table.positionStep)};
    // The test for empty poses must come first, as it guards the indexing by id.
    if (layout.poses.empty() || layout.poses[id].IsOffTable() || (standing.spotted & Ball(id)))
        return "spot";
    return {layout.poses[id].position.x, layout.poses[id].position.z};
}

Line TableLine(const char* event, int tableId, const Seats& seats, const Standing& standing, const Layout& layout) {
    // Both seats must be taken by now, since their rooms and accounts are read without a check.
    const bool isSnooker = seats[0]->room->gameId == kSnookerGameId;
    Line line{{"event", event},        {"game", isSnooker ? "snooker" : "eight-ball"},
              {"table", tableId},      {"users", {seats[0]->account->userId, seats[1]->account->userId}},
              {"shots", layout.shots}, {"foul", standing.foul}};
    // The next three keys appear just when the standing has a value for them.
    if (standing.smallOwner)
        line["smallOwner"] = *standing.smallOwner;
    if (standing.target)
        line["target"] = *standing.target;
    if (standing.scores)
        line["scores"] = *standing.scores;
    const TableMeasures& table = isSnooker ? kSnookerTable : kPoolTable;
    // Potted balls still add an entry, so an index in the array is the ball's id.
    for (int id = 0; id < table.ballCount; ++id)
        line["balls"].push_back(BallEntry(id, table, standing, layout));
    return line;
}

} // namespace

template <class Json>
void Journal::Print(const Json& line) const {
    // An indent of -1 keeps the object on one line, and `replace` substitutes invalid UTF-8, where
    // the default would throw on text that came from a client.
    if (m_print)
        m_print(line.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void Journal::Turn(int tableId, const Seats& seats, const Standing& standing, const Layout& layout) const {
    Line line = TableLine("turn", tableId, seats, standing, layout);
    line["shooter"] = standing.shooter;
    line["whiteBallState"] = standing.whiteBallState;
    Print(line);
}

void Journal::Result(int tableId, const Seats& seats, const Standing& standing, const Layout& layout,
                     const Settlement& settlement) const {
    Line line = TableLine("result", tableId, seats, standing, layout);
    line["winner"] = settlement.ending.winner;
    line["lossType"] = settlement.ending.lossKind;
    line["money"] = settlement.money;
    Print(line);
}

void Journal::Dropped(int userId, std::string_view reason) const {
    Print(Line{{"event", "dropped"}, {"user", userId}, {"reason", reason}});
}

void Journal::Ignored(int userId, int type, std::string_view reason) const {
    // The type is padded hexadecimal text: 26 becomes "001A".
    Print(Line{{"event", "ignored"}, {"user", userId}, {"type", fmt::format("{:04X}", type)}, {"reason", reason}});
}

void Journal::ErrorReport(std::string_view userId, std::string_view message) const {
    Print(Line{{"event", "error-report"}, {"user", userId}, {"message", message}});
}

} // namespace billiards::server
