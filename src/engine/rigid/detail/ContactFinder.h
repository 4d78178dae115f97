#pragma once

#include "engine/rigid/detail/Contact.h"
#include "engine/rigid/detail/WorldState.h"

namespace engine::rigid {

/// Finds what touches now, and how long the bodies can fly before anything else does.
class ContactFinder {
public:
    explicit ContactFinder(WorldState& world) : m_world(world) {}

    /// Replaces `contacts` and returns the time of the next impact, or `horizon` when none comes before it.
    double Scan(double horizon, std::vector<Contact>& contacts);

    /// The collider that a body of frozen height rolls on, or none.
    const ColliderState* SupportOf(BodyState& body) const;

    /// Marks the rested bodies that have two or more rested neighbours within the cluster gap.
    void MarkPackedBodies();

private:
    /// Brings the body's list of nearby colliders up to date for this region.
    void Cover(BodyState& body, const Bounds& region) const;
    void ScanColliders(BodyState& body, std::vector<Contact>& contacts);
    void ScanConvex(BodyState& body, const ColliderState& collider, std::vector<Contact>& contacts);
    void ScanMesh(BodyState& body, const ColliderState& mesh, const Bounds& swept, std::vector<Contact>& contacts);
    void ScanPair(BodyState& a, BodyState& b, std::vector<Contact>& contacts);
    void ForeseeImpact(const Convex& shape, const Vector3d& start, const Vector3d& velocity, double distance);

    struct NearTriangle {
        const Convex* shape;
        Proximity proximity;
    };

    WorldState& m_world;
    double m_nextImpact = 0;
    std::vector<BodyState*> m_solids;
    std::vector<NearTriangle> m_triangles;
};

} // namespace engine::rigid
