#include "engine/rigid/detail/ContactSolver.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <deque>

namespace engine::rigid {
namespace {

// Contacts that are left half solved add energy, so the solver runs until its velocities stop changing.
constexpr int kMaxSolverIterations = 50;
constexpr double kSolvedVelocityChange = 1e-8;

} // namespace

struct ContactSolver::Impl {
    btSequentialImpulseConstraintSolver solver;
    btContactSolverInfo info;
    /// Stands for every collider and kinematic body.
    btCollisionObject ground;
    // Pools that only grow; the lists below name the part in use.
    std::deque<btRigidBody> proxyPool;
    std::deque<btPersistentManifold> manifoldPool;
    std::vector<BodyState*> bodies;
    std::vector<btCollisionObject*> proxies;
    std::vector<btPersistentManifold*> manifolds;

    btCollisionObject& ProxyFor(BodyState* body);
    void Add(const Contact& contact);
};

btCollisionObject& ContactSolver::Impl::ProxyFor(BodyState* body) {
    if (!body || body->kinematic)
        return ground;
    const std::size_t index = std::ranges::find(bodies, body) - bodies.begin();
    if (index < bodies.size())
        return proxyPool[index];

    if (index == proxyPool.size())
        proxyPool.emplace_back(1, nullptr, nullptr).setFlags(0);
    btRigidBody& proxy = proxyPool[index];
    // A sphere's inertia is the same about every axis, so its rotation can stay out of it.
    proxy.getWorldTransform().setOrigin(Export<btVector3>(body->position));
    proxy.setLinearFactor({1, body->heightFrozen ? 0.0 : 1.0, 1});
    proxy.setMassProps(body->def.mass, btVector3(1, 1, 1) * body->Inertia());
    proxy.updateInertiaTensor();
    proxy.setLinearVelocity(Export<btVector3>(body->velocity));
    proxy.setAngularVelocity(Export<btVector3>(body->spin));
    bodies.push_back(body);
    proxies.push_back(&proxy);
    return proxy;
}

namespace {

/// A rail's face is upright; what touches it elsewhere, such as its top edge, meets an ordinary surface.
constexpr double kUprightNormal = 1e-3;
/// A rail that runs nearly along the normal grips as anything else does.
constexpr double kLeastRailAxis = 1e-3;

Vector3d VelocityAt(const BodyState* body, const Vector3d& point) {
    return body ? body->velocity + Cross(body->spin, point - body->position) : Vector3d();
}

/// Where a rail meets the body, towards the body, and along which it grips.
struct RailTouch {
    Vector3d normal;
    Vector3d axis;
};

std::optional<RailTouch> TouchOfRail(const Contact& contact) {
    const ColliderState* rail = contact.collider;
    // A rail's nose meets only what rolls along the surface beneath it.
    if (!rail || !rail->railHeight || !contact.body->heightFrozen || std::abs(contact.normal.y) > kUprightNormal)
        return std::nullopt;
    const double lift = std::clamp<double>(*rail->railHeight, -1, 1);
    Vector3d level(contact.normal.x, 0, contact.normal.z);
    level = level / level.Length();
    const Vector3d normal = level * std::sqrt(1 - lift * lift) - Vector3d(0, lift, 0);
    const Vector3d across = rail->railAxis - normal * Dot(rail->railAxis, normal);
    if (across.Length() < kLeastRailAxis)
        return RailTouch{normal, {}};
    return RailTouch{normal, across / across.Length()};
}

} // namespace

void ContactSolver::Impl::Add(const Contact& contact) {
    const BodyState& body = *contact.body;
    const BodyState* other = contact.otherBody;
    const std::optional<RailTouch> rail = TouchOfRail(contact);
    const Vector3d normal = rail ? rail->normal : contact.normal;
    const Vector3d onBody = body.position - normal * body.def.radius;
    const Vector3d onOther = other ? other->position + normal * other->def.radius : onBody;

    // The laws of friction and bounce are read at the speeds with which the contact begins.
    Vector3d slip = VelocityAt(&body, onBody) - VelocityAt(other, onOther);
    slip = rail && !rail->axis.IsZero() ? rail->axis * Dot(slip, rail->axis) : slip - normal * Dot(slip, normal);

    // The distance is given as 0: the solver would turn an overlap into speed and a gap into a lost bounce.
    btManifoldPoint point({0, 0, 0}, {0, 0, 0}, Export<btVector3>(normal), 0);
    point.m_positionWorldOnA = Export<btVector3>(onBody);
    point.m_positionWorldOnB = Export<btVector3>(onOther);
    point.m_combinedFriction = CombinedFriction(body.def.material, contact.OtherMaterial(), slip.Length());
    point.m_combinedRestitution =
        CombinedBounciness(body.def.material, contact.OtherMaterial(), contact.ClosingSpeed());
    if (rail && !rail->axis.IsZero()) {
        point.m_lateralFrictionDir1 = Export<btVector3>(rail->axis);
        point.m_contactPointFlags |= BT_CONTACT_FLAG_LATERAL_FRICTION_INITIALIZED;
    }

    if (manifolds.size() == manifoldPool.size())
        manifoldPool.emplace_back(nullptr, nullptr, 0, 1, 1);
    btPersistentManifold& manifold = manifoldPool[manifolds.size()];
    const btCollisionObject& first = ProxyFor(contact.body);
    manifold.setBodies(&first, &ProxyFor(contact.otherBody));
    manifold.clearManifold();
    manifold.addManifoldPoint(point);
    manifolds.push_back(&manifold);
}

ContactSolver::ContactSolver(double bounceThreshold) : m_impl(std::make_unique<Impl>()) {
    btContactSolverInfo& info = m_impl->info;
    info.m_numIterations = kMaxSolverIterations;
    info.m_leastSquaresResidualThreshold = kSolvedVelocityChange * kSolvedVelocityChange;
    info.m_restitutionVelocityThreshold = bounceThreshold;
    info.m_splitImpulse = false;
    // No warm starting: every impact is a new one. A rail's contact comes with the one direction of its grip.
    info.m_solverMode = SOLVER_ENABLE_FRICTION_DIRECTION_CACHING;
}

ContactSolver::~ContactSolver() = default;

void ContactSolver::Solve(std::span<const Contact> contacts) {
    Impl& impl = *m_impl;
    impl.bodies.clear();
    impl.proxies.clear();
    impl.manifolds.clear();
    for (const Contact& contact : contacts)
        impl.Add(contact);

    impl.solver.solveGroup(impl.proxies.data(), static_cast<int>(impl.proxies.size()), impl.manifolds.data(),
                           static_cast<int>(impl.manifolds.size()), nullptr, 0, impl.info, nullptr, nullptr);

    for (std::size_t i = 0; i < impl.bodies.size(); ++i) {
        const btRigidBody& proxy = impl.proxyPool[i];
        impl.bodies[i]->SetVelocities(Import(proxy.getLinearVelocity()), Import(proxy.getAngularVelocity()));
        impl.bodies[i]->awake = true;
    }
}

} // namespace engine::rigid
