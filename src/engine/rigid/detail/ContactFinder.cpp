#include "engine/rigid/detail/ContactFinder.h"

namespace engine::rigid {
namespace {

/// How far beyond its need a body lists colliders, in radii; it can travel that far before it has to ask again.
constexpr double kNearbyMargin = 3;
/// A surface whose normal has a larger vertical part is level.
constexpr double kLevelNormal = 0.999;
/// Triangles this little further away than the nearest form a crease with it.
constexpr double kCreaseDepth = 4 * kImpactDepth;

} // namespace

double ContactFinder::Scan(double horizon, std::vector<Contact>& contacts) {
    contacts.clear();
    m_solids.clear();
    m_nextImpact = horizon;
    for (BodyState* body : m_world.bodies) {
        body->travel = 0;
        if (body->IsSimulated()) {
            body->travel = body->velocity.Length() * horizon;
            ScanColliders(*body, contacts);
        }
        if (body->IsSolid())
            m_solids.push_back(body);
    }

    for (auto first = m_solids.begin(); first != m_solids.end(); ++first) {
        BodyState& a = **first;
        const double reachOfA = a.def.radius + a.travel + m_world.settings.clusterGap;
        for (auto second = first + 1; second != m_solids.end(); ++second) {
            BodyState& b = **second;
            const double reach = reachOfA + b.def.radius + b.travel;
            if ((a.position - b.position).SqrLength() <= reach * reach)
                ScanPair(a, b, contacts);
        }
    }
    return m_nextImpact;
}

const ColliderState* ContactFinder::SupportOf(BodyState& body) const {
    const double reach = body.def.radius + m_world.settings.contactOffset;
    Cover(body, Bounds::Around(body.position, reach));
    const Bounds foot = Bounds::Around(body.position - Vector3d(0, body.def.radius, 0), m_world.settings.contactOffset);
    for (const ColliderState* collider : body.nearby) {
        if (collider->isTrigger || !collider->bounds.Overlaps(foot))
            continue;
        for (const ColliderState::Piece& piece : collider->pieces) {
            const Proximity proximity = ProximityOf(piece.shape, body.position);
            if (proximity.distance <= reach && proximity.normal.y > kLevelNormal)
                return collider;
        }
    }
    return nullptr;
}

void ContactFinder::MarkPackedBodies() {
    for (BodyState* body : m_solids) {
        const auto isNeighbour = [&](const BodyState* other) {
            const double reach = body->def.radius + other->def.radius + m_world.settings.clusterGap;
            return other != body && other->rested && (body->position - other->position).SqrLength() < reach * reach;
        };
        body->packed = body->rested && std::ranges::count_if(m_solids, isNeighbour) >= 2;
    }
}

void ContactFinder::Cover(BodyState& body, const Bounds& region) const {
    if (body.nearbyBounds.Contains(region))
        return;
    const Vector3d margin = Vector3d(1, 1, 1) * (kNearbyMargin * body.def.radius);
    body.nearbyBounds = {region.min - margin, region.max + margin};
    m_world.tree.Query(body.nearbyBounds, body.nearby);
    std::erase_if(body.nearby, [&](const ColliderState* collider) {
        return !m_world.LayersMeet(body.def.layer, collider->part.layer);
    });
}

void ContactFinder::ScanColliders(BodyState& body, std::vector<Contact>& contacts) {
    const Bounds swept = Bounds::Around(body.position, std::max(body.def.radius, body.def.sensorRadius) + body.travel);
    Cover(body, swept);
    if (!body.colliderEnabled)
        return;
    // A body that cannot sink never meets what lies wholly beneath it.
    const double floor =
        body.heightFrozen ? body.position.y - body.def.radius + m_world.settings.contactOffset : swept.min.y;
    for (const ColliderState* collider : body.nearby) {
        if (collider->isTrigger || collider->bounds.max.y < floor || !collider->bounds.Overlaps(swept))
            continue;
        if (collider->isMesh)
            ScanMesh(body, *collider, swept, contacts);
        else
            ScanConvex(body, *collider, contacts);
    }
}

void ContactFinder::ScanConvex(BodyState& body, const ColliderState& collider, std::vector<Contact>& contacts) {
    const Convex& shape = collider.pieces.front().shape;
    const Proximity proximity = ProximityOf(shape, body.position);
    const double gap = proximity.distance - body.def.radius;
    // An impact leaves a body a whole impact depth in. Less is the rounding of a body that slides along a surface
    // on to the corner of the next collider, which must not knock it aside.
    if (gap <= -kImpactDepth / 2)
        contacts.push_back({&body, nullptr, &collider, proximity.normal, gap});
    else if (gap <= body.travel)
        ForeseeImpact(shape, body.position, body.velocity, body.def.radius - kImpactDepth);
}

// A body that reaches through a mesh counts as just large enough to touch it. At its full size it would catch on the
// edges between the triangles around it and stick.
void ContactFinder::ScanMesh(BodyState& body, const ColliderState& mesh, const Bounds& swept,
                             std::vector<Contact>& contacts) {
    m_triangles.clear();
    for (const ColliderState::Piece& piece : mesh.pieces) {
        if (piece.bounds.Overlaps(swept))
            m_triangles.push_back({&piece.shape, ProximityOf(piece.shape, body.position)});
    }
    if (m_triangles.empty())
        return;
    const NearTriangle nearest = std::ranges::min(m_triangles, {}, [](auto& near) { return near.proximity.distance; });
    if (nearest.proximity.distance <= kCreaseDepth || !std::get<Triangle>(*nearest.shape).Faces(body.position))
        return;

    const double radius = std::min<double>(body.def.radius, nearest.proximity.distance);
    const double touching = std::min<double>(body.def.radius, radius + kCreaseDepth);
    for (const auto& [shape, proximity] : m_triangles) {
        if (proximity.distance <= touching)
            contacts.push_back({&body, nullptr, &mesh, proximity.normal, 0});
        else if (proximity.distance - radius <= body.travel)
            ForeseeImpact(*shape, body.position, body.velocity, radius - kImpactDepth);
    }
}

void ContactFinder::ScanPair(BodyState& a, BodyState& b, std::vector<Contact>& contacts) {
    if (!(a.IsSimulated() || b.IsSimulated()) || !m_world.LayersMeet(a.def.layer, b.def.layer))
        return;
    const Convex shape = b.Shape();
    const Proximity proximity = ProximityOf(shape, a.position);
    const double gap = proximity.distance - a.def.radius;
    const bool linked = a.rested && b.rested && (a.packed || b.packed);
    if (gap <= (linked ? m_world.settings.clusterGap : 0))
        contacts.push_back({&a, &b, nullptr, proximity.normal, gap});
    else
        ForeseeImpact(shape, a.position, a.velocity - b.velocity, a.def.radius - kBodyImpactDepth);
}

void ContactFinder::ForeseeImpact(const Convex& shape, const Vector3d& start, const Vector3d& velocity,
                                  double distance) {
    m_nextImpact = TimeToReach(shape, start, velocity, distance, m_nextImpact).value_or(m_nextImpact);
}

} // namespace engine::rigid
