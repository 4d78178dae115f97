/*
 * Runs the application inside the test process against a venue's server and advances it from the
 * test's own calls. Construction hooks the log, builds the application and launches the login.
 * After that the waiting methods all come down to RunUntil, which checks a condition and steps the
 * world by one frame in turn. Exceptions that the log reports are kept for the test to read.
 */
#include "tests/e2e/support/LocalClient.h"

#include "engine/app/AppSettings.h"
#include "engine/app/Finger.h"
#include "engine/platform/Paths.h"
#include "physics/PhysicsManager.h"
#include "standins/host/DesktopHost.h"
#include "standins/host/Launch.h"
#include "standins/server/Deployment.h"
#include "tests/support/ReplyPacing.h"

namespace billiards {

// Members are built in the order of their declaration, so the hook and its list exist before the
// application does and also catch what its construction logs.
LocalClient::LocalClient(const Venue& venue, const std::string& account, AppOptions options, const std::string& scene)
    : m_speed(venue.Speed()), m_hook(Log::AddHook([this](const LogEntry& entry) {
          if (entry.type == LogType::Exception)
              m_exceptions.push_back(entry.message + "\n" + entry.stackTrace);
      })),
      m_application(std::move(options)) {
    Log::SetPrintThreshold(LogType::Exception);
    Paths::SetPersistentData(venue.Folder() + "local");
    host::Launch(
        {.login = venue.LoginOf(account), .configFolder = server::ConfigFolder(venue.Folder()), .scene = scene});
}

void LocalClient::RunFrame() {
    constexpr int kSpeedOutsideAMatch = 5;
    const int speed = PhysicsManager::Instance() ? m_speed : std::min(m_speed, kSpeedOutsideAMatch);
    m_pacer.WaitForFrame(ReplyPacedSpeed(speed) / Application::kFixedFrameSeconds);
    m_application.GetWorld().Step(Application::kFixedFrameSeconds);
}

bool LocalClient::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is looked at before the quit and the clock, so one that already holds succeeds
    // without a frame, even with zero seconds.
    for (const double end = Clock::RealTime() + seconds; !condition(); RunFrame())
        if (HasQuit() || Clock::RealTime() >= end)
            return false;
    return true;
}

bool LocalClient::RunUntilShown(std::string_view path, double seconds) {
    return RunUntil([&] { return static_cast<bool>(Finger::FindShown(path)); }, seconds);
}

void LocalClient::RunSeconds(double seconds) {
    std::ignore = RunUntil([] { return false; }, seconds);
}

bool LocalClient::HasQuit() {
    return host::DesktopHost::Get().QuitRecord().has_value();
}

} // namespace billiards
