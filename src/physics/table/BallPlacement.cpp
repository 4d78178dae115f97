/*
 * Places balls between shots by moving their bodies directly, without simulating a path. Candidate
 * places are brought to ball height, compared with other balls along the cloth, and then mostly
 * handed to ForceMoveColorBall, which also updates the visible ball. The cue ball's methods share
 * this route with those for object balls. Nothing is remembered here between calls; the table
 * holds the whole state.
 */
#include "physics/table/BallPlacement.h"

#include "physics/PhysicsTable.h"

#include <algorithm>
#include <numeric>

namespace billiards {
namespace {

/// The least air between a placed ball and any other.
constexpr float kClearanceGap = 0.003f;
// In metres from a corner pocket's centre to the ball's centre; middle pockets are not tested.
constexpr float kCornerKeepOut = 0.085f;
constexpr float kCueSearchStep = 0.002f;
constexpr float kColourSearchStep = 0.01f;
constexpr float kMassTolerance = 0.01f;
constexpr TablePoint kParkingPoint{-2, 0};

// Ignores height, so a ball hovering during a drag is measured as if it lay on the cloth.
float FlatDistance(Vector3 a, Vector3 b) {
    return Distance(a.XZ(), b.XZ());
}

/// Where slots 1 and up lie.
std::vector<TablePoint> RackSlots(const TableMeasures& table) {
    const bool pool = table.kind == TableKind::Pool;
    // Snooker neighbours in a row touch, while pool balls stand two sensor margins apart. The pool
    // pitch below is the height of an equilateral triangle with this side, which keeps neighbours
    // in adjoining rows equally far apart.
    const float spacing = 2 * (pool ? table.ballRadius + PhysicsTable::kSensorMargin : table.ballRadius);
    // Snooker's rows stand a whole ball apart, behind the pink.
    const float rowPitch = pool ? spacing * 0.8660254f : spacing;
    const float apexX = table.rackSpot.x + (pool ? 0 : spacing);
    std::vector<TablePoint> slots;
    // Slots run from the apex row by row: 15 for pool, 10 reds for snooker. Row 2 lies at -1, 0
    // and 1 spacings from the middle and row 1 at -0.5 and 0.5, which is why the division must not
    // be an integer one.
    for (int row = 0; row < (pool ? 5 : 4); ++row) {
        for (int place = 0; place <= row; ++place)
            slots.push_back({apexX + rowPitch * row, table.rackSpot.z + spacing * (place - row / 2.0f)});
    }
    // The colours follow the ten reds, so the first colour spot is slot 11.
    if (!pool)
        slots.insert(slots.end(), kColourSpots.begin(), kColourSpots.end());
    return slots;
}

void ClampIntoD(Vector3& pos, const TableMeasures& table) {
    // x is settled first because the width of the D depends on it: 0.6 radii behind the line, the
    // half width is 0.8 radii. The start spot must lie no more than one radius behind the line, or
    // the root is undefined.
    pos.x = Clamp(pos.x, table.startSpot.x, table.breakLineX);
    const float behind = pos.x - table.breakLineX;
    const float halfWidth = std::sqrt(kSnookerDRadius * kSnookerDRadius - behind * behind);
    pos.z = Clamp(pos.z, table.centreLineZ - halfWidth, table.centreLineZ + halfWidth);
}

} // namespace

void BallPlacement::Rack(std::span<const int> order) {
    const std::vector<TablePoint> slots = RackSlots(m_table.Measures());
    std::vector<int> ids(slots.size());
    std::iota(ids.begin(), ids.end(), 1);
    // The test also compares lengths, so a short list, a duplicate or an unknown id is refused
    // before it is used for a lookup.
    if (std::ranges::is_permutation(order, ids))
        ids.assign(order.begin(), order.end());
    else if (!order.empty())
        Log::Error("BallPlacement: the rack order does not name every ball once; racking in id order");

    m_table.CueBall().OneGameRestart(AtBallHeight(m_table.Measures().rackedCueBall));
    for (std::size_t slot = 0; slot < slots.size(); ++slot)
        m_table.GetBallByID(ids[slot])->OneGameRestart(AtBallHeight(slots[slot]));
}

bool BallPlacement::PrepareTurn(bool firstShoot, bool afterAgainLogin) {
    // Drops the last shot's prediction, so that a blow without a new one is not bent towards an
    // old contact.
    m_table.Shot().SetAimHitInfo({});
    BallListener& cue = m_table.CueBall();
    bool foundRoom = true;
    if (firstShoot)
        cue.ResetWhiteBall(AtBallHeight(m_table.Measures().startSpot), !afterAgainLogin);
    else if (!cue.IsOnTable())
        foundRoom = ReturnCueBall();
    // Closed before settling, so that a ball lying near a pocket is not taken between shots;
    // StartShot opens them again.
    m_table.SetPocketsOpen(false);
    Settle();
    return foundRoom;
}

// Tries both sides of the start spot in turn, further and further out.
bool BallPlacement::ReturnCueBall() {
    const TableMeasures& table = m_table.Measures();
    const float radius = table.ballRadius;
    Vector3 pos = AtBallHeight(table.startSpot);
    float offset = 0;
    for (bool widen = true; !IsPosNotOverlapWithBall(pos); widen = !widen) {
        // The offsets run +2, -2, +4, -4 mm and so on, so the first clear place found along the
        // line is within one step of the nearest.
        offset = widen ? std::abs(offset) + kCueSearchStep : -offset;
        pos.z = table.startSpot.z + offset;
        if (std::abs(offset) > table.boardMaxZ - radius)
            pos.x -= 2 * radius + 0.001f;
    }
    // The ball is put down even where the search has left the table; only the result tells the
    // caller.
    m_table.CueBall().ResetWhiteBall(pos, false);
    return std::abs(pos.x) <= table.boardMaxX - radius;
}

// Steps other than 1 and 4 move nothing and just settle the table.
void BallPlacement::ShowByGuideStep(int step) {
    if (step == 1 || step == 4) {
        for (BallListener& ball : m_table.Balls()) {
            if (ball.ID() == kCueBallId)
                ball.OneGameRestart(AtBallHeight({0, 0}));
            else if (ball.ID() == 1)
                ball.OneGameRestart(AtBallHeight({step == 4 ? 0.6f : 0, 0.3257f}));
            else
                ball.TakeOffTable();
        }
    }
    m_table.Settle(MIN_STEP_TIME);
}

// The clamped place is written back to `pos` even when the answer is false, and the pocket test
// applies to that place, not to the one asked for.
bool BallPlacement::IsPosLegalOnBoard(Vector3& pos, bool restricted) const {
    const TableMeasures& table = m_table.Measures();
    if (restricted && table.kind == TableKind::Snooker) {
        ClampIntoD(pos, table);
    } else {
        pos.x = Clamp(pos.x, table.freeBed.minX, restricted ? table.breakLineX : table.freeBed.maxX);
        pos.z = Clamp(pos.z, table.freeBed.minZ, table.freeBed.maxZ);
    }
    return std::ranges::all_of(kCornerPockets, [&](int pocket) {
        return FlatDistance(pos, AtBallHeight(table.pockets[pocket].centre)) >= kCornerKeepOut;
    });
}

// The object balls do not include the cue ball, so the default `ignoredId` leaves nobody out.
bool BallPlacement::IsPosNotOverlapWithBall(Vector3 pos, int ignoredId) const {
    return std::ranges::none_of(
        m_table.ObjectBalls(), [&](const BallListener& ball) { return ball.ID() != ignoredId && Overlaps(ball, pos); });
}

bool BallPlacement::IsPosNotOverlapWithAllBall(Vector3 pos) const {
    return !Overlaps(m_table.CueBall(), pos) && IsPosNotOverlapWithBall(pos);
}

bool BallPlacement::Drag(int ballId, Vector3 posNew, bool restricted) {
    Vector3 pos = AtBallHeight({posNew.x, posNew.z});
    if (!pos.IsFinite() || !m_table.GetBallByID(ballId))
        return false;
    // The check has clamped `pos`, so both the move and the overlap test use the place inside the
    // area. The ball hovers one diameter above its resting height, without settling, so it can
    // pass over others.
    if (IsPosLegalOnBoard(pos, restricted))
        ForceMoveColorBall(ballId, pos.WithY(pos.y + 2 * m_table.Measures().ballRadius), false);
    return IsPosNotOverlapWithBall(pos, ballId);
}

bool BallPlacement::TryToPutColorBallTo(int ballId, Vector3 posNew, Vector3 posOld) {
    const Vector3 wanted = AtBallHeight({posNew.x, posNew.z});
    const bool clear = wanted.IsFinite() && m_table.GetBallByID(ballId) && IsPosNotOverlapWithBall(wanted, ballId);
    // The ball is moved in either case, because a drag may have left it hovering. An unknown id
    // ends up here too and is ignored by the move.
    ForceMoveColorBall(ballId, clear ? wanted : AtBallHeight({posOld.x, posOld.z}), true);
    return clear;
}

void BallPlacement::ForceMoveColorBall(int ballId, Vector3 ptNew, bool simulate) {
    BallListener* ball = m_table.GetBallByID(ballId);
    if (!ball || !ptNew.IsFinite())
        return;
    ball->Body().SetPosition(ptNew);
    // Setting the body alone would leave the visible ball at its old place.
    ball->SyncToTargetImmediately();
    if (simulate)
        Settle();
}

bool BallPlacement::ResetColorBall(int ballId, int aimBallId) {
    BallListener* ball = FindColour(ballId);
    if (!ball)
        return false;
    // Parked first, so that it never blocks its own spot.
    ball->Body().SetPosition(AtBallHeight(kParkingPoint));
    // This refusal and the next leave the ball parked, so a caller can go on to try another
    // colour's spot.
    if (!IsColourId(aimBallId))
        return false;
    const Vector3 spot = AtBallHeight(kColourSpots[aimBallId - kFirstColourId]);
    if (!IsPosNotOverlapWithAllBall(spot))
        return false;
    ForceMoveColorBall(ballId, spot, true);
    return true;
}

void BallPlacement::SetBallPosition_OnMidLine(int ballId) {
    if (FindColour(ballId))
        ForceMoveColorBall(ballId, FreeSpotBehind(kColourSpots[ballId - kFirstColourId]), false);
}

void BallPlacement::ResetColorBall_MidLine(int ballId) {
    if (FindColour(ballId)) {
        // Takes the length from the colour's own spot but the width from the table's middle, so a
        // colour whose spot lies to one side starts level with it on the centre line.
        const TablePoint start{kColourSpots[ballId - kFirstColourId].x, m_table.Measures().centreLineZ};
        ForceMoveColorBall(ballId, FreeSpotBehind(start), true);
    }
}

bool BallPlacement::IsClickSameballIn2DView(Vector3 pos, Vector3& posBall) const {
    posBall = {};
    bool found = false;
    float best = 2 * m_table.Measures().ballRadius;
    for (const BallListener& ball : m_table.ObjectBalls()) {
        const float distance = FlatDistance(pos, ball.Position());
        // A click exactly one ball's width away still counts, but after the first find a ball has
        // to be strictly nearer, so the earlier of two equally near balls wins.
        if (ball.IsOnTable() && (found ? distance < best : distance <= best)) {
            found = true;
            best = distance;
            posBall = ball.Position();
        }
    }
    return found;
}

bool BallPlacement::CheckBallTouchable(int ballId) const {
    const BallListener* ball = m_table.GetBallByID(ballId);
    if (!ball)
        return false;
    const Vector3 from = m_table.CueBall().Position();
    const Vector3 way = ball->Position() - from;
    // The sweep runs the full distance between the centres, although the balls touch one diameter
    // sooner, so the target is within reach. A cushion, a pocket or another ball met first makes
    // the answer false.
    const auto hit = m_table.SweepBall(from, way.Normalized(), way.Length());
    return hit && hit->part.isBody && hit->part.tag == ballId;
}

void BallPlacement::CheckAndResetBallMass() {
    const float mass = m_table.Tuning().m_fBallMass;
    const float cueMass = m_table.CueBall().Body().Mass();
    // A difference of up to 0.01 counts as unchanged. The cue ball alone is checked, but a larger
    // difference resets the whole set.
    if (cueMass > mass + kMassTolerance || cueMass < mass - kMassTolerance) {
        for (BallListener& ball : m_table.Balls())
            ball.Body().SetMass(mass);
    }
}

Vector3 BallPlacement::AtBallHeight(TablePoint point) const {
    return {point.x, m_table.Measures().BallHeight(), point.z};
}

bool BallPlacement::Overlaps(const BallListener& ball, Vector3 pos) const {
    // Balls off the table block nothing. With a radius of 0.026 m, the centres have to be at least
    // 0.055 m apart.
    return ball.IsOnTable() && FlatDistance(ball.Position(), pos) < 2 * m_table.Measures().ballRadius + kClearanceGap;
}

Vector3 BallPlacement::FreeSpotBehind(TablePoint spot) const {
    Vector3 pos = AtBallHeight(spot);
    // Goes 1 cm at a time towards negative x, so the ball may come to rest up to that much further
    // back than the nearest clear place.
    while (!IsPosNotOverlapWithAllBall(pos))
        pos.x -= kColourSearchStep;
    return pos;
}

BallListener* BallPlacement::FindColour(int ballId) const {
    // Null on a pool table and for ids that are not colours, which turns the snooker re-spots into
    // no-ops there.
    return m_table.Measures().kind == TableKind::Snooker && IsColourId(ballId) ? m_table.GetBallByID(ballId) : nullptr;
}

void BallPlacement::Settle() {
    m_table.Settle(MIN_STEP_TIME);
    m_table.Settle(MIN_STEP_TIME);
}

} // namespace billiards
