#include "foundation/http/VisitWorkers.h"

namespace billiards {
namespace {

/// Lets an error report that was sent just before the exit get out.
constexpr std::chrono::milliseconds kExitGrace{250};
/// A cancel cannot interrupt a name lookup, and the exit must not wait for one.
constexpr std::chrono::milliseconds kCancelPatience{1500};

} // namespace

VisitWorkers::~VisitWorkers() {
    const auto now = std::chrono::steady_clock::now();
    m_workers.remove_if([&](Worker& worker) { return worker.JoinBy(now + kExitGrace); });
    for (Worker& worker : m_workers)
        worker.visit->Cancel();
    for (Worker& worker : m_workers) {
        if (!worker.JoinBy(now + kCancelPatience))
            worker.thread.detach();
    }
}

void VisitWorkers::Start(std::shared_ptr<HttpVisit> visit) {
    JoinFinished();
    std::packaged_task<void()> task([visit] { visit->Run(); });
    std::future<void> finished = task.get_future();
    m_workers.push_back({std::move(visit), std::move(finished), std::thread(std::move(task))});
}

std::size_t VisitWorkers::JoinFinished() {
    m_workers.remove_if([](Worker& worker) { return worker.JoinBy({}); });
    return m_workers.size();
}

bool VisitWorkers::Worker::JoinBy(std::chrono::steady_clock::time_point deadline) {
    if (finished.wait_until(deadline) != std::future_status::ready)
        return false;
    thread.join();
    return true;
}

} // namespace billiards
