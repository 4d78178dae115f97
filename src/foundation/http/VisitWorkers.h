#pragma once

#include "engine/scene/World.h"
#include "foundation/Engine.h"
#include "foundation/http/HttpVisit.h"

#include <future>
#include <list>
#include <thread>

namespace billiards {

/// Runs each visit on a thread of its own, and sees to it that none outlives the world.
class VisitWorkers final : public Service {
public:
    void Start(std::shared_ptr<HttpVisit> visit);
    /// Joins the threads that have finished and tells how many still run.
    std::size_t JoinFinished();

    ~VisitWorkers() override;

private:
    struct Worker {
        std::shared_ptr<HttpVisit> visit;
        std::future<void> finished;
        std::thread thread;

        /// Joins the thread if it finishes by the deadline.
        bool JoinBy(std::chrono::steady_clock::time_point deadline);
    };

    std::list<Worker> m_workers;
};

} // namespace billiards
