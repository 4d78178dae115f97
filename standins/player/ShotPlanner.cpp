/*
 * Picks a stroke by simulation. The constructor copies the table into m_start, draws the arm's
 * errors and queues candidates; each call of Think resets m_trial from m_start, plays one
 * candidate there and keeps the best rating. Choice then adds the errors to the winner, so the
 * ratings never see them. Think has to run before Choice, and until it returns false the choice
 * can still change.
 */
#include "standins/player/ShotPlanner.h"

#include "standins/player/PotLines.h"

#include <algorithm>

namespace billiards::player {
namespace {

constexpr float kAimReach = 6;
constexpr float kLeastPower = 0.05f;

// The arms, by skill and table. A casual player pots about half of what they try on the pool table.
constexpr Arm kCasualPoolArm{
    .aimSpread = 0.65f, .aimSpreadOfCut = 1.8f, .aimSpreadOfTravel = 0.8f, .powerSpread = 0.2f};
constexpr Arm kStrongPoolArm{
    .aimSpread = 0.08f, .aimSpreadOfCut = 0.25f, .aimSpreadOfTravel = 0.1f, .powerSpread = 0.05f};
constexpr Arm kCasualSnookerArm{
    .aimSpread = 0.27f, .aimSpreadOfCut = 0.8f, .aimSpreadOfTravel = 0.35f, .powerSpread = 0.2f};
constexpr Arm kStrongSnookerArm{
    .aimSpread = 0.05f, .aimSpreadOfCut = 0.15f, .aimSpreadOfTravel = 0.06f, .powerSpread = 0.05f};

constexpr std::size_t kLinesTried = 4;
constexpr std::array kPotPowers{0.3f, 0.45f, 0.65f};
constexpr std::array kPotSpins{SpinPoint{}, SpinPoint{0.35f, 90}, SpinPoint{0.45f, -90}};
constexpr float kContactPower = 0.6f;
constexpr int kBlindDirections = 72;

// Ratings
constexpr float kLegal = 10;
// The ratings lie far enough apart that merit, below 2, and the ease of a next pot, at most 1,
// only decide between strokes of like outcome: -20, 0, 5, 10 or 20.
constexpr float kPot = 10;
constexpr float kForbiddenPot = -20;
constexpr float kCostOfSpin = 0.05f;
constexpr float kCostOfPower = 0.1f;

float BestEase(const PhysicsTable& table, Balls on) {
    const std::vector<PotLine> lines = FindPotLines(table, table.CueBall().Position(), on);
    return lines.empty() ? 0 : lines.front().ease;
}

/// From the standard normal distribution.
float DrawDeviation(Random& random) {
    // The Box-Muller transform, from two uniform draws. Taking the first from 1 turns a draw of 0
    // into log(1) and not log(0); a draw of 0.5 gives a radius of about 1.18.
    const float radius = std::sqrt(-2 * std::log(1 - random.Value()));
    return radius * std::cos(2 * kPi * random.Value());
}

} // namespace

Arm ArmOf(Skill skill, TableKind kind) {
    if (kind == TableKind::Pool)
        return skill == Skill::Strong ? kStrongPoolArm : kCasualPoolArm;
    return skill == Skill::Strong ? kStrongSnookerArm : kCasualSnookerArm;
}

// The x difference goes first into atan2 because yaw is measured from +z: a target equally far
// along +x and -z gives 135. The result lies between -180 and 180.
float YawBetween(Vector3 from, Vector3 to) {
    return std::atan2(to.x - from.x, to.z - from.z) * kRadToDeg;
}

void PlayStroke(PhysicsTable& table, const Stroke& stroke) {
    const Vector3 direction{std::sin(stroke.yaw * kDegToRad), 0, std::cos(stroke.yaw * kDegToRad)};
    table.Shot().SetAimHitInfo(PredictAim(table, table.CueBall().Position(), direction, kAimReach).info);
    table.Shot().Play(StrikeCueBall(table, direction, stroke.spin, stroke.power));
}

// Both deviations are drawn once, before a break draws its powers, so the same state of the random
// source gives the same stroke, and repeated calls of Choice agree.
ShotPlanner::ShotPlanner(const PhysicsTable& table, const Turn& turn, const Arm& arm, Random& random)
    : m_start(table.Measures().kind), m_trial(table.Measures().kind), m_turn(turn), m_arm(arm),
      m_aimDeviation(DrawDeviation(random)), m_powerDeviation(DrawDeviation(random)) {
    m_start.CopyBallsFrom(table);
    if (turn.isBreak)
        ProposeBreak(random);
    else
        ProposePots();
}

bool ShotPlanner::Think() {
    // The 1 taken off leaves room for a merit slightly below 0. Contacts are queued only once the
    // first batch is used up without a legal pot, or on a break without a fully legal stroke.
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
        m_best = candidate;
        m_bestPots = (Balls(m_trial.Shot().IntoPocketMask()) & m_turn.on).any();
    }
    return true;
}

// With a power spread of 0.2 and a deviation of 1.5, a power of 0.45 becomes 0.45 * 1.3 = 0.585.
Stroke ShotPlanner::Choice() const {
    const Stroke& meant = m_best.stroke;
    const float power = meant.power * (1 + m_arm.powerSpread * m_powerDeviation);
    return {meant.yaw + m_best.aimSpread * m_aimDeviation, meant.spin, std::clamp(power, kLeastPower, 1.0f)};
}

float ShotPlanner::AimSpread(float cut, float travel) const {
    return m_arm.aimSpread + m_arm.aimSpreadOfCut * (1 - cut) +
           m_arm.aimSpreadOfTravel * travel / (2 * m_start.Measures().boardMaxX);
}

void ShotPlanner::ProposeBreak(Random& random) {
    const Vector3 cue = m_start.CueBall().Position();
    for (const BallListener& ball : m_start.ObjectBalls())
        if (m_turn.on[ball.ID()] && m_start.Placement().CheckBallTouchable(ball.ID()))
            m_candidates.push_back({{YawBetween(cue, ball.Position()), {}, random.Range(0.9f, 1.0f)},
                                    0,
                                    AimSpread(1, Distance(cue, ball.Position()))});
}

void ShotPlanner::ProposePots() {
    const Vector3 cue = m_start.CueBall().Position();
    std::vector<PotLine> lines = FindPotLines(m_start, cue, m_turn.on);
    lines.resize(std::min(lines.size(), kLinesTried));
    for (const PotLine& line : lines)
        for (const float power : kPotPowers)
            for (const SpinPoint spin : kPotSpins)
                m_candidates.push_back({{YawBetween(cue, line.ghost), spin, power},
                                        2 * line.ease - kCostOfSpin * spin.radiusPercent - kCostOfPower * power,
                                        AimSpread(line.cut, line.travel)});
}

void ShotPlanner::ProposeContacts() {
    // Set so that Think queues this batch once; otherwise it would refill the queue without end
    // when no stroke is good enough.
    m_contactsProposed = true;
    const Vector3 cue = m_start.CueBall().Position();
    // A direct hit is worth a little more than one off a cushion.
    for (const BallListener& ball : m_start.ObjectBalls())
        if (m_turn.on[ball.ID()] && ball.IsOnTable())
            m_candidates.push_back({{YawBetween(cue, ball.Position()), {}, kContactPower},
                                    0.5f,
                                    AimSpread(1, Distance(cue, ball.Position()))});
    // Every 5 degrees. These need no ball in sight, so the queue is not left empty and Think has
    // at least one stroke to rate.
    for (int step = 0; step < kBlindDirections; ++step)
        m_candidates.push_back(
            {{360.0f * static_cast<float>(step) / kBlindDirections, {}, kContactPower}, 0, AimSpread(1, 0)});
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
    // The next pot is sought from where the trial left the cue ball, which favours strokes that
    // end in a good position.
    return kLegal + kPot + BestEase(m_trial, m_turn.onNext);
}

} // namespace billiards::player
