#pragma once

#include "engine/rigid/detail/ContactFinder.h"
#include "engine/rigid/detail/ContactSolver.h"

namespace engine::rigid {

/// Advances a world: forces first, then free flight from one impact to the next. Only impacts reach the solver.
class Stepper {
public:
    explicit Stepper(WorldState& world);

    std::span<const RigidEvent> Step(double seconds);

private:
    /// A body and the body or collider that it struck; compared, never followed.
    using Pair = std::pair<const void*, const void*>;

    void ApplyForces(BodyState& body, double seconds);
    void FlyThroughImpacts(double seconds);
    /// False when no contact is closing.
    bool ResolveImpacts();
    void ReportImpact(const Contact& contact);
    void Sense(BodyState& body, double seconds);
    void Separate(double seconds);

    WorldState& m_world;
    ContactFinder m_finder;
    ContactSolver m_solver;
    std::vector<Contact> m_contacts;
    std::vector<RigidEvent> m_events;
    std::vector<Pair> m_struck, m_struckLastStep;
    std::vector<int> m_sensedNow;
    bool m_packsMarked = false;
};

} // namespace engine::rigid
