#pragma once

#include "engine/rigid/detail/Contact.h"

#include <memory>
#include <span>

namespace engine::rigid {

/// Resolves simultaneous contacts, with bounce and friction, in no time: only velocities change.
class ContactSolver {
public:
    explicit ContactSolver(double bounceThreshold);
    ~ContactSolver();

    void Solve(std::span<const Contact> contacts);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace engine::rigid
