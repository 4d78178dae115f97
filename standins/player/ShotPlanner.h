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

/// The yaw that aims from one place at another.
float YawBetween(Vector3 from, Vector3 to);

/// Plays a stroke out on a table that no scene shows.
void PlayStroke(PhysicsTable& table, const Stroke& stroke);

/// Chooses a stroke by trying candidates on a table of its own: first the open pots, at several speeds and spins; when
/// none drops, any way to hit a ball that is on.
class ShotPlanner {
public:
    ShotPlanner(const PhysicsTable& table, const Turn& turn, Random& random);

    /// Tries one more candidate, in about a millisecond; false when the choice stands.
    bool Think();
    /// The best so far, with the small error of a human arm.
    Stroke Choice() const;

private:
    void ProposeBreak(Random& random);
    void ProposePots();
    void ProposeContacts();
    float RateOutcome() const;

    struct Candidate {
        Stroke stroke;
        /// What it is worth beside its outcome: an easy pot survives an error better than a hard one.
        float merit = 0;
    };

    PhysicsTable m_start;
    PhysicsTable m_trial;
    Turn m_turn;
    float m_aimError;
    std::deque<Candidate> m_candidates;
    bool m_contactsProposed = false;
    Stroke m_best;
    float m_bestRating = -std::numeric_limits<float>::infinity();
};

} // namespace billiards::player
