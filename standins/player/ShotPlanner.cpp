#include "standins/player/ShotPlanner.h"

#include "standins/player/PotLines.h"

#include <algorithm>

namespace billiards::player {
namespace {

constexpr float kAimReach = 6;
/// The widest miss of the intended line, in degrees. It sets how good an opponent this is.
constexpr float kPoolAimError = 1.3f;
constexpr float kSnookerAimError = 0.95f;

constexpr std::size_t kLinesTried = 4;
constexpr std::array kPotPowers{0.3f, 0.45f, 0.65f};
constexpr std::array kPotSpins{SpinPoint{}, SpinPoint{0.35f, 90}, SpinPoint{0.45f, -90}};
constexpr float kContactPower = 0.6f;
constexpr int kBlindDirections = 72;

// Ratings
constexpr float kLegal = 10;
constexpr float kPot = 10;
constexpr float kForbiddenPot = -20;
constexpr float kCostOfSpin = 0.05f;
constexpr float kCostOfPower = 0.1f;

float BestEase(const PhysicsTable& table, Balls on) {
    const std::vector<PotLine> lines = FindPotLines(table, table.CueBall().Position(), on);
    return lines.empty() ? 0 : lines.front().ease;
}

/// Small errors are likelier than large ones.
float DrawAimError(TableKind kind, Random& random) {
    const float first = random.Value();
    return (first - random.Value()) * (kind == TableKind::Pool ? kPoolAimError : kSnookerAimError);
}

} // namespace

float YawBetween(Vector3 from, Vector3 to) {
    return std::atan2(to.x - from.x, to.z - from.z) * kRadToDeg;
}

void PlayStroke(PhysicsTable& table, const Stroke& stroke) {
    const Vector3 direction{std::sin(stroke.yaw * kDegToRad), 0, std::cos(stroke.yaw * kDegToRad)};
    table.Shot().SetAimHitInfo(PredictAim(table, table.CueBall().Position(), direction, kAimReach).info);
    table.Shot().Play(StrikeCueBall(table, direction, stroke.spin, stroke.power));
}

ShotPlanner::ShotPlanner(const PhysicsTable& table, const Turn& turn, Random& random)
    : m_start(table.Measures().kind), m_trial(table.Measures().kind), m_turn(turn),
      m_aimError(DrawAimError(table.Measures().kind, random)) {
    m_start.CopyBallsFrom(table);
    if (turn.isBreak)
        ProposeBreak(random);
    else
        ProposePots();
}

bool ShotPlanner::Think() {
    const bool isContent = m_bestRating >= (m_turn.isBreak ? kLegal : kLegal + kPot) - 1;
    if (m_candidates.empty() && !isContent && !m_contactsProposed)
        ProposeContacts();
    if (m_candidates.empty())
        return false;

    const Candidate candidate = m_candidates.front();
    m_candidates.pop_front();
    m_trial.CopyBallsFrom(m_start);
    PlayStroke(m_trial, candidate.stroke);
    if (const float rating = RateOutcome() + candidate.merit; rating > m_bestRating) {
        m_bestRating = rating;
        m_best = candidate.stroke;
    }
    return true;
}

Stroke ShotPlanner::Choice() const {
    return {m_best.yaw + m_aimError, m_best.spin, m_best.power};
}

void ShotPlanner::ProposeBreak(Random& random) {
    const Vector3 cue = m_start.CueBall().Position();
    for (const BallListener& ball : m_start.ObjectBalls())
        if (m_turn.on[ball.ID()] && m_start.Placement().CheckBallTouchable(ball.ID()))
            m_candidates.push_back({{YawBetween(cue, ball.Position()), {}, random.Range(0.9f, 1.0f)}});
}

void ShotPlanner::ProposePots() {
    const Vector3 cue = m_start.CueBall().Position();
    std::vector<PotLine> lines = FindPotLines(m_start, cue, m_turn.on);
    lines.resize(std::min(lines.size(), kLinesTried));
    for (const PotLine& line : lines)
        for (const float power : kPotPowers)
            for (const SpinPoint spin : kPotSpins)
                m_candidates.push_back({{YawBetween(cue, line.ghost), spin, power},
                                        2 * line.ease - kCostOfSpin * spin.radiusPercent - kCostOfPower * power});
}

void ShotPlanner::ProposeContacts() {
    m_contactsProposed = true;
    const Vector3 cue = m_start.CueBall().Position();
    // A direct hit is worth a little more than one off a cushion.
    for (const BallListener& ball : m_start.ObjectBalls())
        if (m_turn.on[ball.ID()] && ball.IsOnTable())
            m_candidates.push_back({{YawBetween(cue, ball.Position()), {}, kContactPower}, 0.5f});
    for (int step = 0; step < kBlindDirections; ++step)
        m_candidates.push_back({{360.0f * static_cast<float>(step) / kBlindDirections, {}, kContactPower}});
}

float ShotPlanner::RateOutcome() const {
    const ShotSimulation& shot = m_trial.Shot();
    const Balls potted = shot.IntoPocketMask();
    const std::size_t scored = (potted & m_turn.on).count();
    if ((potted & m_turn.forbidden).any() || (m_turn.onlyOne && scored > 1))
        return kForbiddenPot;
    if (potted[kCueBallId] || shot.FirstHitIndex() == kCueBallId || !m_turn.on[shot.FirstHitIndex()])
        return 0;
    if (scored == 0)
        return shot.HitBoardMask() != 0 ? kLegal : kLegal / 2;
    return kLegal + kPot + BestEase(m_trial, m_turn.onNext);
}

} // namespace billiards::player
