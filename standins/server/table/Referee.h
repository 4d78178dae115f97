#pragma once

#include "match/wire/ShotReport.h"
#include "standins/server/table/Player.h"

#include <algorithm>
#include <optional>

namespace billiards::server {

/// A count as a one-byte field carries it.
constexpr std::int8_t ToByteField(int value) {
    return static_cast<std::int8_t>(std::clamp(value, -128, 127));
}

struct Ending {
    int winner = kNobody;
    std::int8_t lossKind = LossKind::kNone;
};

/// The game as the rules see it before a turn.
struct Standing {
    int shooter = 0;
    std::int8_t whiteBallState = WhiteBallState::kAsItLies;
    /// The object balls in play.
    BallSet onTable = 0;
    /// The balls that each client puts on a spot by itself for this turn.
    BallSet spotted = 0;
    /// The name of the foul that ended the last turn, if there was one.
    std::string_view foul;
    /// Eight-ball: the seat that owns balls 1 to 7.
    std::optional<int> smallOwner;
    /// Snooker: the ball on, the scores and the highest breaks of this frame.
    std::optional<int> target;
    std::optional<std::array<int, kSeatCount>> scores;
    std::array<int, kSeatCount> highestBreaks{};
};

/// What a client needs, besides the rules' state, to show the table as the other client does.
struct Layout {
    int shots = 0;
    /// From the last report; empty while the balls are racked.
    std::vector<BallPose> poses;
    /// Where the cue ball has been put by hand since.
    std::optional<FloatPair> placement;
    HitReqDef stick{.f2StickDir = {1, 0}};

    /// Fills the fields that both games' re-login records have.
    template <class Extra>
    void CopyTo(Extra& extra) const {
        extra.cIfWhiteBallFreeMove = placement.has_value();
        extra.f2WhiteBallPos = placement.value_or(FloatPair{});
        extra.iTotalShootCount = shots;
        extra.f2StickDir = stick.f2StickDir;
        extra.f2BallSideInfo = stick.f2BallSideInfo;
        extra.fPowerPercent = stick.fPowerPercent;
    }
};

struct TurnCall {
    /// Which shot of the shooter's visit this is, from 1.
    int shotOfVisit = 1;
    int seconds = 0;
    bool afterLogin = false;

    template <class Record>
    void CopyTo(Record& turn) const {
        turn.cComboNum = ToByteField(shotOfVisit);
        turn.cShowSendTime = ToByteField(seconds);
        turn.cIfAfterAgainLogin = afterLogin;
    }
};

/// The result as one of the two players gets it.
struct Settlement {
    Ending ending;
    std::array<std::int64_t, kSeatCount> winnings{};
    std::array<std::int64_t, kSeatCount> money{};
    std::int8_t afterGame = AfterGame::kStay;

    template <class Record>
    void CopyTo(Record& result) const {
        result.cIfLeaveTable = afterGame;
        result.liShowMoneyResult = result.liMoneyResult = winnings;
        result.liNewMoney = money;
        result.cEndWithFoul = ending.lossKind != LossKind::kNone;
        result.cLossType = ending.lossKind;
    }
};

/// One game's side of a match: it keeps the rules' state and words it in that game's records. It knows no clock.
class Referee {
public:
    struct Dialect {
        const TableMeasures& table;
        /// The number that the game's own records give to seat 0.
        int firstSeat;
        int clockStartedType;
    };

    struct Ruling {
        std::optional<Ending> ending;
        bool rackAgain = false;
    };

    virtual ~Referee() = default;

    virtual Dialect GetDialect() const = 0;
    virtual Standing GetStanding() const = 0;

    // These tell both seats whatever comes before the next turn or the result.
    virtual void Start() = 0;
    virtual Ruling Judge(const Shot& shot, const Layout& layout) = 0;
    virtual void JudgeTimeOut() = 0;
    /// A message that only this game has.
    virtual std::optional<Ending> OnOwnMessage(int /*seat*/, int /*type*/, ByteView /*message*/) {
        return std::nullopt;
    }

    virtual Bytes TurnMessage(const TurnCall& call) const = 0;
    virtual Bytes ResumeMessage(const Layout& layout, int tableId) const = 0;
    virtual Bytes ResultMessage(const Settlement& settlement) const = 0;
};

} // namespace billiards::server
