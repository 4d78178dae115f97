#pragma once

#include "physics/PhysicsTable.h"

#include <cstdio>
#include <string>
#include <vector>

// Measures how a table plays against what the textbooks say of real balls and cloth. The physics report prints these
// figures and the physics tests hold them.
namespace billiards::laws {

inline constexpr float kGravity = 9.81f;
/// The rolling resistance of a good cloth.
inline constexpr float kRollingResistance = 0.01f;

/// A cushion's restitution: about 0.9 for a slow ball, down to 0.7 for a hard one.
float TextbookRestitution(float speed);
/// The throw of a ball struck with a sliding speed and a speed along the line of centres, in degrees.
float TextbookThrow(float slidingSpeed, float normalSpeed);
/// How fast spin about the upright dies on cloth, in rad/s every second, for a ball of any size.
float TextbookSideSpinDecay();

/// What a figure is held against.
enum class Basis {
    /// A figure that has been measured on real tables.
    Published,
    /// The model's own values, worked out otherwise: it checks consistency, not realism.
    Model,
    /// Printed beside a published figure, but too rare an event to be held in a few hundred shots.
    Shown,
};

/// One law on one table: what the textbook says, what the table does, and what is near enough.
struct Figure {
    std::string law;
    std::string condition;
    float textbook = 0;
    float measured = 0;
    /// Where the measured figure must lie.
    float low = 0, high = 0;
    std::string unit;
    Basis basis = Basis::Published;

    bool Holds() const { return basis == Basis::Shown || (measured >= low && measured <= high); }
};

/// The distance that a ball rolls from a rolling start at this speed, in metres.
float RollDistance(TableKind kind, const TableTuning& tuning, float speed);

struct CushionImpact {
    /// The ball's speed towards the cushion just before.
    float incoming = 0;
    /// Its speed away from it just after.
    float rebound = 0;
    /// Its speed once it rolls again, away from the cushion.
    float rolling = 0;
};
/// A rolling ball straight into a cushion.
CushionImpact FollowIntoCushion(TableKind kind, const TableTuning& tuning, float speed);

struct DrawResult {
    /// The cue ball's heading once it rolls, and the heading that sliding friction and an ideal contact alone would
    /// give it from the strike, in degrees.
    float heading = 0, textbookHeading = 0;
};
/// A cue ball with draw that meets an object ball at this cut angle and about this speed.
DrawResult DrawCut(TableKind kind, const TableTuning& tuning, float cutDegrees, float speed);

struct ThrowResult {
    /// How far the object ball leaves off the line of centres, in degrees.
    float throwDegrees = 0;
    /// What the friction law gives for the contact as it was.
    float textbookDegrees = 0;
};
/// A stun cut of this angle at this speed, on a contact that the aim line did not promise.
ThrowResult StunCut(TableKind kind, const TableTuning& tuning, float cutDegrees, float speed);

/// The momentum along the shot after a head-on stun contact, as a share of that before, on a cloth without
/// friction.
float HeadOnMomentum(TableKind kind, const TableTuning& tuning, float speed);

/// A ball struck with side along the cloth: how fast its spin about the upright falls once it rolls, in rad/s
/// every second.
float SideSpinDecay(TableKind kind, const TableTuning& tuning, float speed, float side);
/// A ball struck with side (a share of the radius, positive for running side) into a cushion a metre away, at 30
/// degrees from its normal: the angle from the normal at which it rolls away, in degrees.
float SideOffCushion(TableKind kind, const TableTuning& tuning, float speed, float side);
/// A rolling cue ball that hits an object ball half full: how far it turns once it rolls again, in degrees.
float HalfBallTurn(TableKind kind, const TableTuning& tuning, float speed);

struct BreakResult {
    /// Object balls potted, per break.
    float potted = 0;
    /// The shares of breaks that pot the cue ball, and the 8.
    float scratches = 0, eights = 0;
};
/// Full-power breaks of racks dealt as the game deals them, from a little around the usual spot.
BreakResult Breaks(const TableTuning& tuning, int breaks);

/// Every law on a table as it is tuned, with its tolerance; the break only with a count above 0.
std::vector<Figure> MeasureTable(TableKind kind, const TableTuning& tuning, int breaks);

/// One table, as the report measures it.
struct TableUnderTest {
    TableKind kind;
    TableTuning tuning;
};
/// Prints every law of each table and tells whether one fails: the report's exit status, 0 or 1.
int PrintReport(const std::vector<TableUnderTest>& tables, int breaks, std::FILE* out);

} // namespace billiards::laws
