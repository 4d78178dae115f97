#include "tools/physics/laws/TableLaws.h"

#include "eightball/protocol/wire/EightBallRack.h"
#include "engine/core/Random.h"

#include <fmt/core.h>

#include <bit>
#include <cmath>

namespace billiards::laws {
namespace {

/// Where the tip must meet a ball for it to roll at once: two fifths of the radius above the centre.
constexpr SpinPoint kRollingTip{0.4f, 90};
constexpr SpinPoint kDrawTip{0.6f, 270};
/// A ball whose lowest point slides more slowly rolls.
constexpr float kRollingSlip = 1e-5f;
/// How long the fall of side spin is timed once the ball rolls, at most.
constexpr float kDecayWindow = 0.2f;
constexpr float kSideCushionDistance = 1;
/// From the cushion's normal, in degrees.
constexpr float kSideCushionIncidence = 30;
constexpr float kHalfBallApproach = 0.5f;

/// Within this of the published curve, at each speed.
constexpr float kRestitutionTolerance = 0.05f;
/// Of spin about the upright, in rad/s every second: a band around the published figure.
constexpr float kLeastSideSpinDecay = 8, kMostSideSpinDecay = 14;
/// The most side that the spin selector gives, as a share of the radius.
constexpr float kLargestSide = 0.6f;
constexpr float kCushionSide = 0.5f;
constexpr float kSideCushionSpeed = 1.5f;
/// How far side must bend a rebound to be seen, in degrees.
constexpr float kLeastSideBend = 5;
/// A rolling cue ball's turn off a half-ball hit on real tables; 33.7 with ideal balls.
constexpr float kHalfBallTurn = 34;
/// Balls potted on average by a strong break, and a band around it.
constexpr float kPottedPerBreak = 1, kLeastPottedPerBreak = 0.7f, kMostPottedPerBreak = 2;
/// The shares of strong breaks that pot the cue ball, and the 8.
constexpr float kScratchesPerBreak = 0.1f, kEightsPerBreak = 0.04f;
constexpr int kEightBallId = 8;
/// Decides the racks, dealt as the game deals them.
constexpr std::uint32_t kRackSeed = 2024;

Vector3 OnCloth(const PhysicsTable& table, float x, float z) {
    return {x, table.Measures().BallHeight(), z};
}

/// Leaves the cue ball and, when given, ball 1 on the table.
void LayOut(PhysicsTable& table, Vector3 cue, std::optional<Vector3> object = std::nullopt) {
    for (BallListener& ball : table.Balls()) {
        if (ball.ID() == kCueBallId)
            ball.OneGameRestart(cue);
        else if (ball.ID() == 1 && object)
            ball.OneGameRestart(*object);
        else
            ball.TakeOffTable();
    }
    table.Placement().PrepareTurn(false, false);
}

/// A plain shot: no promise is kept, so every contact is physics.
void Strike(PhysicsTable& table, Vector3 direction, float speed, SpinPoint spin) {
    table.Shot().SetAimHitInfo({});
    const float power = std::log2(1 + speed / table.Tuning().m_fBallMaxVelocity);
    table.Shot().StartShot(StrikeCueBall(table, direction, spin, power));
}

Vector3 SlipOf(const PhysicsTable& table, const BallListener& ball) {
    const Vector3 down(0, -table.Measures().ballRadius, 0);
    return ball.Body().Velocity() + Cross(ball.Body().AngularVelocity(), down);
}

/// Steps until the condition holds; false when the shot ends first.
template <class Condition>
bool StepUntil(PhysicsTable& table, Condition condition) {
    while (!condition()) {
        if (!table.Shot().InMove())
            return false;
        table.Shot().Step();
    }
    return true;
}

bool LastStepHad(const BallListener& ball, int state) {
    return ball.GetMoveInfos().back().iState == state;
}

float HeadingOf(Vector3 v) {
    return std::atan2(v.z, v.x) * kRadToDeg;
}

Vector3 Heading(float degrees) {
    return {std::cos(degrees * kDegToRad), 0, std::sin(degrees * kDegToRad)};
}

float Wrapped(float degrees) {
    return std::remainder(degrees, 360.0f);
}

float CombinedFriction(const PhysicMaterial& a, const PhysicMaterial& b) {
    const CombineMode mode = std::max(a.frictionCombine, b.frictionCombine);
    const float x = a.FrictionAt(0), y = b.FrictionAt(0);
    return mode == CombineMode::Maximum ? std::max(x, y) : mode == CombineMode::Minimum ? std::min(x, y) : (x + y) / 2;
}

/// A ball that slides along +x by `distance` under sliding friction alone, meets a ball at rest, which takes the
/// part of its velocity along the line of centres that the bounce gives, and then slides until it rolls. Its
/// velocity then.
Vector3 TextbookDraw(Vector3 velocity, Vector3 spin, float distance, Vector3 lineOfCentres, float friction,
                     Vector3 down, float bounce) {
    const float radius = -down.y;
    const auto slip = [&] { return velocity + Cross(spin, down); };
    // In small steps of time: the slip keeps its direction, so this is exact but for the last step.
    constexpr float dt = 1e-5f;
    for (float travelled = 0; travelled < distance;) {
        const Vector3 u = slip();
        const float change = friction * kGravity * dt;
        if (u.Length() > 3.5f * change) {
            const Vector3 push = u.Normalized() * change;
            velocity = velocity - push;
            spin += Cross(push, down) * (2.5f / (radius * radius));
        }
        travelled += velocity.x * dt;
    }
    // The contact, with the friction of the throw law: it acts against the sliding of the two surfaces, and stops
    // it at most. Only its level part moves the ball; the cloth takes the rest.
    const Vector3 normalPart = lineOfCentres * ((1 + bounce) / 2 * Dot(velocity, lineOfCentres));
    const Vector3 atContact = velocity + Cross(spin, lineOfCentres * radius);
    const Vector3 sliding = ProjectOnPlane(atContact, lineOfCentres);
    if (sliding.Length() > 0) {
        const float grip = std::min(kPhenolicFriction.At(sliding.Length()) * normalPart.Length(), sliding.Length() / 7);
        const Vector3 push = sliding.Normalized() * grip;
        velocity = velocity - push.WithY(0);
        spin = spin - Cross(lineOfCentres * radius, push) * (2.5f / (radius * radius));
    }
    velocity = velocity - normalPart;
    return velocity - slip() * (2.0f / 7);
}

} // namespace

float TextbookRestitution(float speed) {
    return std::clamp(0.9f - 0.025f * speed, 0.7f, 0.9f);
}

float TextbookSideSpinDecay() {
    // After Alciatore the spin falls at 5 u_sp g / 2R, where the spinning friction u_sp, a pure number, is 4/9 per
    // metre of the radius. The radius cancels: 10/9 g per metre, 10.9 rad/s every second on any ball.
    constexpr float kSpinningFrictionPerMetreOfRadius = 4.0f / 9;
    return 5 * kSpinningFrictionPerMetreOfRadius * kGravity / 2;
}

float TextbookThrow(float slidingSpeed, float normalSpeed) {
    // The friction can at most stop the sliding; each ball's surface then takes a seventh of it.
    const float grip = std::min(kPhenolicFriction.At(slidingSpeed), slidingSpeed / (7 * normalSpeed));
    return std::atan(grip) * kRadToDeg;
}

float RollDistance(TableKind kind, const TableTuning& tuning, float speed) {
    PhysicsTable table(kind, tuning);
    const TableMeasures& measures = table.Measures();
    // The ball is carried back over the same stretch of cloth, as if the table were endless.
    const float turnBack = measures.boardMaxX - 0.3f;
    LayOut(table, OnCloth(table, -turnBack, measures.centreLineZ));
    Strike(table, Heading(0), speed, kRollingTip);
    BallListener& ball = table.CueBall();
    float distance = 0;
    Vector3 last = ball.Position();
    while (table.Shot().InMove()) {
        table.Shot().Step();
        Vector3 now = ball.Position();
        distance += Distance(now, last);
        if (now.x > turnBack) {
            now.x -= 2 * turnBack;
            ball.Body().SetPosition(now);
        }
        last = now;
    }
    return distance;
}

CushionImpact FollowIntoCushion(TableKind kind, const TableTuning& tuning, float speed) {
    PhysicsTable table(kind, tuning);
    const CushionMeasures& cushion = table.Measures().cushions[1];
    const float face = cushion.centre.x - table.Measures().ballRadius;
    LayOut(table, OnCloth(table, face - 0.25f, table.Measures().centreLineZ));
    Strike(table, Heading(0), speed, kRollingTip);
    BallListener& ball = table.CueBall();
    CushionImpact impact;
    StepUntil(table, [&] {
        if (LastStepHad(ball, HitState::kCushion))
            return true;
        impact.incoming = ball.Body().Velocity().x;
        return false;
    });
    impact.rebound = -ball.Body().Velocity().x;
    table.Shot().Step();
    StepUntil(table, [&] { return SlipOf(table, ball).Length() < kRollingSlip; });
    impact.rolling = -ball.Body().Velocity().x;
    return impact;
}

DrawResult DrawCut(TableKind kind, const TableTuning& tuning, float cutDegrees, float speed) {
    PhysicsTable table(kind, tuning);
    const float r = table.Measures().ballRadius;
    const float z = table.Measures().centreLineZ;
    // The cue ball travels along +x and meets the object ball on its line of centres at the cut angle.
    const Vector3 object = OnCloth(table, 0, z);
    const Vector3 lineOfCentres = Heading(-cutDegrees);
    const Vector3 contact = object - lineOfCentres * (2 * r);
    const float approach = 0.2f;
    LayOut(table, contact - Heading(0) * approach, object);
    const float friction = CombinedFriction(tuning.ballMaterial, tuning.clothMaterial);
    // Struck so that it arrives at the speed asked for, if sliding friction alone slows it.
    Strike(table, Heading(0), std::sqrt(speed * speed + 2 * friction * kGravity * approach), kDrawTip);
    BallListener& cue = table.CueBall();
    const Vector3 down(0, -r, 0);
    const Vector3 textbook = TextbookDraw(cue.Body().Velocity(), cue.Body().AngularVelocity(), approach, lineOfCentres,
                                          friction, down, tuning.ballMaterial.bounciness);
    StepUntil(table, [&] { return LastStepHad(cue, HitState::Ball(1)); });
    table.Shot().Step();
    StepUntil(table, [&] { return SlipOf(table, cue).Length() < kRollingSlip; });
    return {HeadingOf(cue.Body().Velocity()), HeadingOf(textbook)};
}

ThrowResult StunCut(TableKind kind, const TableTuning& tuning, float cutDegrees, float speed) {
    PhysicsTable table(kind, tuning);
    const float r = table.Measures().ballRadius;
    const float z = table.Measures().centreLineZ;
    const Vector3 object = OnCloth(table, 0, z);
    const Vector3 lineOfCentres = Heading(-cutDegrees);
    const Vector3 contact = object - lineOfCentres * (2 * r);
    // So close that the cue ball has no time to take up roll.
    LayOut(table, contact - Heading(0) * 0.001f, object);
    Strike(table, Heading(0), speed, {});
    BallListener& cue = table.CueBall();
    const BallListener& hit = *table.GetBallByID(1);
    Vector3 slipBefore;
    StepUntil(table, [&] {
        if (LastStepHad(cue, HitState::Ball(1)))
            return true;
        // The contact point of the cue ball, on the line of centres, against a ball at rest.
        const Vector3 atContact = cue.Body().Velocity() + Cross(cue.Body().AngularVelocity(), lineOfCentres * r);
        slipBefore = ProjectOnPlane(atContact, lineOfCentres);
        return false;
    });
    const Vector3 leaves = hit.Body().Velocity();
    const float normalSpeed = Dot(leaves, lineOfCentres);
    return {std::abs(Wrapped(HeadingOf(leaves) - HeadingOf(lineOfCentres))),
            TextbookThrow(slipBefore.Length(), normalSpeed)};
}

float HeadOnMomentum(TableKind kind, const TableTuning& tuning, float speed) {
    // The cloth's friction is a force from outside, which would blur the contact's own figure.
    TableTuning smooth = tuning;
    smooth.clothMaterial.friction = 0;
    PhysicsTable table(kind, smooth);
    const float z = table.Measures().centreLineZ;
    const Vector3 object = OnCloth(table, 0, z);
    LayOut(table, object - Heading(0) * (2 * table.Measures().ballRadius + 0.002f), object);
    // As a player plays it: the aim line's promise is kept.
    const AimPrediction aim = PredictAim(table, table.CueBall().Position(), Heading(0), 6);
    table.Shot().SetAimHitInfo(aim.info);
    const float power = std::log2(1 + speed / table.Tuning().m_fBallMaxVelocity);
    table.Shot().StartShot(StrikeCueBall(table, Heading(0), {}, power));
    BallListener& cue = table.CueBall();
    const BallListener& hit = *table.GetBallByID(1);
    float before = 0;
    StepUntil(table, [&] {
        if (hit.Body().Velocity() != Vector3())
            return true;
        before = cue.Body().Velocity().x;
        return false;
    });
    return (cue.Body().Velocity().x + hit.Body().Velocity().x) / before;
}

float SideSpinDecay(TableKind kind, const TableTuning& tuning, float speed, float side) {
    PhysicsTable table(kind, tuning);
    LayOut(table, OnCloth(table, -table.Measures().boardMaxX + 0.3f, table.Measures().centreLineZ));
    Strike(table, Heading(0), speed, {side, 0});
    BallListener& ball = table.CueBall();
    StepUntil(table, [&] { return SlipOf(table, ball).Length() < kRollingSlip; });
    const float fromTime = table.Shot().MoveTime();
    const float from = std::abs(ball.Body().AngularVelocity().y);
    StepUntil(table, [&] {
        return table.Shot().MoveTime() >= fromTime + kDecayWindow ||
               std::abs(ball.Body().AngularVelocity().y) < from / 2;
    });
    return (from - std::abs(ball.Body().AngularVelocity().y)) / (table.Shot().MoveTime() - fromTime);
}

float SideOffCushion(TableKind kind, const TableTuning& tuning, float speed, float side) {
    PhysicsTable table(kind, tuning);
    const TableMeasures& measures = table.Measures();
    // Into the long cushion on the +z side, right of its middle pocket.
    const CushionMeasures& cushion = measures.cushions[5];
    const Vector3 contact = OnCloth(table, cushion.centre.x - 0.3f, cushion.centre.z - measures.ballRadius);
    const Vector3 in = Heading(90 - kSideCushionIncidence);
    LayOut(table, contact - in * kSideCushionDistance);
    Strike(table, in, speed, {std::abs(side), side < 0 ? 180.0f : 0.0f});
    BallListener& ball = table.CueBall();
    StepUntil(table, [&] { return LastStepHad(ball, HitState::kCushion); });
    table.Shot().Step();
    StepUntil(table, [&] { return SlipOf(table, ball).Length() < kRollingSlip; });
    const Vector3 out = ball.Body().Velocity();
    return std::atan2(out.x, -out.z) * kRadToDeg;
}

float HalfBallTurn(TableKind kind, const TableTuning& tuning, float speed) {
    PhysicsTable table(kind, tuning);
    const float r = table.Measures().ballRadius;
    const Vector3 object = OnCloth(table, 0, table.Measures().centreLineZ);
    // The aim line passes the object ball's edge.
    const Vector3 cue = object - Heading(0) * kHalfBallApproach - Vector3(0, 0, r);
    LayOut(table, cue, object);
    table.Shot().SetAimHitInfo(PredictAim(table, cue, Heading(0), 6).info);
    const float start = std::sqrt(speed * speed + 2 * kRollingResistance * kGravity * kHalfBallApproach);
    const float power = std::log2(1 + start / table.Tuning().m_fBallMaxVelocity);
    table.Shot().StartShot(StrikeCueBall(table, Heading(0), kRollingTip, power));
    BallListener& ball = table.CueBall();
    StepUntil(table, [&] { return LastStepHad(ball, HitState::Ball(1)); });
    table.Shot().Step();
    StepUntil(table, [&] { return SlipOf(table, ball).Length() < kRollingSlip; });
    return std::abs(HeadingOf(ball.Body().Velocity()));
}

BreakResult Breaks(const TableTuning& tuning, int breaks) {
    PhysicsTable table(TableKind::Pool, tuning);
    Random random(2024);
    std::mt19937 racks(kRackSeed);
    BreakResult result;
    for (int number = 0; number < breaks; ++number) {
        const EightBallRack rack = ShuffledRack(racks);
        table.Placement().Rack(std::vector<int>(rack.begin(), rack.end()));
        table.Placement().PrepareTurn(false, false);
        // A player puts the cue ball a little off the spot and hits the apex ball a little off full.
        const Vector3 from =
            table.CueBall().Position() + Vector3(random.Range(-0.05f, 0.0f), 0, random.Range(-0.1f, 0.1f));
        table.CueBall().Body().SetPosition(from);
        const Vector3 apex = table.GetBallByID(rack.front())->Position();
        const Vector3 aimAt = apex + Vector3(0, 0, random.Range(-0.1f, 0.1f) * table.Measures().ballRadius);
        const Vector3 direction = (aimAt - from).WithY(0).Normalized();
        table.Shot().SetAimHitInfo(PredictAim(table, from, direction, 6).info);
        table.Shot().Play(StrikeCueBall(table, direction, {}, 1));
        const std::uint32_t potted = table.Shot().IntoPocketMask();
        result.potted += static_cast<float>(std::popcount(potted >> 1));
        result.scratches += static_cast<float>(potted & 1);
        result.eights += static_cast<float>((potted >> kEightBallId) & 1);
    }
    const float count = static_cast<float>(std::max(breaks, 1));
    return {result.potted / count, result.scratches / count, result.eights / count};
}

namespace {

void AddRollLaws(std::vector<Figure>& figures, TableKind kind, const TableTuning& tuning) {
    for (const float speed : {0.3f, 0.6f, 1.0f, 1.5f, 2.0f}) {
        const float textbook = speed * speed / (2 * kRollingResistance * kGravity);
        figures.push_back({"roll distance", fmt::format("rolling start at {} m/s", speed), textbook,
                           RollDistance(kind, tuning, speed), 0.9f * textbook, 1.1f * textbook, "m"});
    }
}

void AddCushionLaws(std::vector<Figure>& figures, TableKind kind, const TableTuning& tuning) {
    // Each must also lie below the one before: the cushion gives back less the harder it is hit.
    float slower = 1;
    for (const float speed : {0.5f, 1.0f, 2.0f, 4.0f, 8.0f}) {
        const CushionImpact impact = FollowIntoCushion(kind, tuning, speed);
        const float e = impact.rebound / impact.incoming;
        const float textbook = TextbookRestitution(impact.incoming);
        figures.push_back({"cushion restitution", fmt::format("into a cushion at {:.2f} m/s", impact.incoming),
                           textbook, e, textbook - kRestitutionTolerance,
                           std::min(textbook + kRestitutionTolerance, slower), ""});
        slower = std::min(slower, e);
    }
    const CushionImpact impact = FollowIntoCushion(kind, tuning, 1.5f);
    const float e = impact.rebound / impact.incoming;
    figures.push_back({"follow off a cushion",
                       fmt::format("rolling in at {:.2f} m/s, from its restitution", impact.incoming), (5 * e - 2) / 7,
                       impact.rolling / impact.incoming, 0.25f, 0.35f, "of the incoming", Basis::Model});
}

void AddSideSpinLaws(std::vector<Figure>& figures, TableKind kind, const TableTuning& tuning) {
    const float decay = TextbookSideSpinDecay();
    figures.push_back({"side spin decay", fmt::format("rolling at 1 m/s with {} R of side", kLargestSide), decay,
                       SideSpinDecay(kind, tuning, 1, kLargestSide), kLeastSideSpinDecay, kMostSideSpinDecay,
                       "rad/s per s"});
    // The side that a ball still carries a metre on must bend its rebound either way from where no side sends it.
    const float none = SideOffCushion(kind, tuning, kSideCushionSpeed, 0);
    const std::string approach = fmt::format("in at {} degrees, {} m/s, 1 m", kSideCushionIncidence, kSideCushionSpeed);
    figures.push_back({"side off a cushion", fmt::format("{} R running side, {}", kCushionSide, approach), none,
                       SideOffCushion(kind, tuning, kSideCushionSpeed, kCushionSide), none + kLeastSideBend, 90,
                       "degrees", Basis::Model});
    figures.push_back({"side off a cushion", fmt::format("{} R reverse side, {}", kCushionSide, approach), none,
                       SideOffCushion(kind, tuning, kSideCushionSpeed, -kCushionSide), -90, none - kLeastSideBend,
                       "degrees", Basis::Model});
}

void AddContactLaws(std::vector<Figure>& figures, TableKind kind, const TableTuning& tuning) {
    for (const float cut : {30.0f, 45.0f, 60.0f}) {
        const DrawResult draw = DrawCut(kind, tuning, cut, 1);
        const float error = Wrapped(draw.heading - draw.textbookHeading);
        figures.push_back({"draw", fmt::format("{} degree cut at 1 m/s: heading once rolling", cut),
                           draw.textbookHeading, draw.textbookHeading + error, draw.textbookHeading - 1,
                           draw.textbookHeading + 1, "degrees", Basis::Model});
    }
    for (const float speed : {0.3f, 2.0f, 8.0f}) {
        const ThrowResult result = StunCut(kind, tuning, 30, speed);
        figures.push_back({"throw", fmt::format("30 degree stun cut at {} m/s", speed), result.textbookDegrees,
                           result.throwDegrees, result.textbookDegrees - 1, result.textbookDegrees + 1, "degrees"});
    }
    figures.push_back({"half-ball hit", "rolling in at 1 m/s: the cue ball's turn once rolling", kHalfBallTurn,
                       HalfBallTurn(kind, tuning, 1), kHalfBallTurn - 0.5f, kHalfBallTurn + 0.5f, "degrees"});
    for (const float speed : {0.3f, 1.0f}) {
        figures.push_back({"momentum", fmt::format("head-on stun at {} m/s", speed), 1,
                           HeadOnMomentum(kind, tuning, speed), 0.995f, 1.005f, "of that before", Basis::Model});
    }
}

/// Half the width of the 95% interval around a share measured in this many trials.
float ShareMargin(float share, int trials) {
    constexpr float kNormalQuantile = 1.96f;
    return kNormalQuantile * std::sqrt(share * (1 - share) / static_cast<float>(trials));
}

void AddBreakLaws(std::vector<Figure>& figures, const TableTuning& tuning, int breaks) {
    const BreakResult result = Breaks(tuning, breaks);
    const std::string condition = fmt::format("{} full-power breaks", breaks);
    // Shown, not held, so each says how far chance alone may have moved it.
    const auto shown = [&](std::string_view what, float share) {
        return fmt::format("{} potted, {}, +-{:.3f} (95%)", what, condition, ShareMargin(share, breaks));
    };
    figures.push_back({"break", fmt::format("balls potted, {}", condition), kPottedPerBreak, result.potted,
                       kLeastPottedPerBreak, kMostPottedPerBreak, "per break"});
    figures.push_back({"break", shown("cue ball", result.scratches), kScratchesPerBreak, result.scratches, 0, 0,
                       "of the breaks", Basis::Shown});
    figures.push_back(
        {"break", shown("8", result.eights), kEightsPerBreak, result.eights, 0, 0, "of the breaks", Basis::Shown});
}

std::string_view NameOf(Basis basis) {
    return basis == Basis::Published ? "published" : basis == Basis::Model ? "model" : "shown";
}

} // namespace

std::vector<Figure> MeasureTable(TableKind kind, const TableTuning& tuning, int breaks) {
    std::vector<Figure> figures;
    AddRollLaws(figures, kind, tuning);
    AddCushionLaws(figures, kind, tuning);
    AddSideSpinLaws(figures, kind, tuning);
    AddContactLaws(figures, kind, tuning);
    if (kind == TableKind::Pool && breaks > 0)
        AddBreakLaws(figures, tuning, breaks);
    return figures;
}

int PrintReport(const std::vector<TableUnderTest>& tables, int breaks, std::FILE* out) {
    int failed = 0;
    for (const TableUnderTest& table : tables) {
        fmt::print(out, "{} table\n", table.kind == TableKind::Pool ? "Pool" : "Snooker");
        fmt::print(out, "  {:<20} {:<56} {:>9} {:>9}   {:<19} {:<16} {:<9}\n", "law", "case", "textbook", "measured",
                   "tolerance", "", "against");
        for (const Figure& figure : MeasureTable(table.kind, table.tuning, breaks)) {
            failed += !figure.Holds();
            const std::string tolerance = figure.basis == Basis::Shown
                                              ? std::string(19, ' ')
                                              : fmt::format("{:>8.3f} to {:<8.3f}", figure.low, figure.high);
            fmt::print(out, "  {:<20} {:<56} {:>9.3f} {:>9.3f}   {} {:<16} {:<9} {}\n", figure.law, figure.condition,
                       figure.textbook, figure.measured, tolerance, figure.unit, NameOf(figure.basis),
                       figure.Holds() ? "" : "FAILS");
        }
    }
    fmt::print(out, "published: held against a figure measured on real tables.\n"
                    "model: against the model's own values, which checks consistency, not realism; side off a "
                    "cushion is held against the angle without side.\n"
                    "shown: beside a published figure, not held.\n");
    fmt::print(out, "{}\n", failed ? fmt::format("{} figures fail", failed) : "every law holds");
    return failed ? 1 : 0;
}

} // namespace billiards::laws
