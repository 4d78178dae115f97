#pragma once

#include "engine/core/Random.h"
#include "physics/PhysicsTable.h"
#include "standins/player/Turn.h"

#include <deque>

namespace billiards::player {

struct Stroke {
    /// Degrees; 0 aims along +z and 90 along +x.
    float yaw = 0;
    SpinPoint spin;
    float power = 0;
};

/// How well the automatic player plays: one whom a newcomer can beat, or one who seldom misses.
enum class Skill { Casual, Strong };

/// How far a player's stroke strays from the one that they mean. Both errors are drawn from a normal distribution.
struct Arm {
    /// Degrees of yaw, one standard deviation, on a straight shot over no distance.
    float aimSpread = 0;
    /// Degrees more at the thinnest cut, in proportion to one minus the cut's cosine.
    float aimSpreadOfCut = 0;
    /// Degrees more for each long side of the table that the cue ball and the object ball travel together.
    float aimSpreadOfTravel = 0;
    /// A share of the power, one standard deviation.
    float powerSpread = 0;
};

Arm ArmOf(Skill skill, TableKind kind);

/// The yaw that aims from one place at another.
float YawBetween(Vector3 from, Vector3 to);

/// Plays a stroke out on a table that no scene shows.
void PlayStroke(PhysicsTable& table, const Stroke& stroke);

/// Chooses a stroke by trying candidates on a table of its own: first the open pots, at several speeds and spins; when
/// none drops, any way to hit a ball that is on. It plans as if its arm were perfect, and then misses as the arm does.
class ShotPlanner {
public:
    /// Draws the errors of this stroke from `random`.
    ShotPlanner(const PhysicsTable& table, const Turn& turn, const Arm& arm, Random& random);

    /// Tries one more candidate, in about a millisecond; false when the choice stands.
    bool Think();
    /// The best so far, with the error of the arm: more on a thin cut and a long way.
    Stroke Choice() const;
    /// Whether the best so far pots a ball that is on, as it was meant.
    bool MeansToPot() const { return m_bestPots; }

private:
    void ProposeBreak(Random& random);
    void ProposePots();
    void ProposeContacts();
    float RateOutcome() const;

    struct Candidate {
        Stroke stroke;
        /// What it is worth beside its outcome: an easy pot survives an error better than a hard one.
        float merit = 0;
        /// Degrees of yaw, one standard deviation, that the arm strays on this stroke.
        float aimSpread = 0;
    };

    float AimSpread(float cut, float travel) const;

    PhysicsTable m_start;
    PhysicsTable m_trial;
    Turn m_turn;
    Arm m_arm;
    /// Standard normal draws, scaled by the spreads of the stroke that is chosen.
    float m_aimDeviation;
    float m_powerDeviation;
    std::deque<Candidate> m_candidates;
    bool m_contactsProposed = false;
    Candidate m_best;
    bool m_bestPots = false;
    float m_bestRating = -std::numeric_limits<float>::infinity();
};

} // namespace billiards::player
