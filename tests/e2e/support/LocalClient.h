#pragma once

#include "engine/app/Application.h"
#include "engine/app/FramePacer.h"
#include "engine/core/Log.h"
#include "foundation/Engine.h"
#include "tests/e2e/support/Venue.h"

namespace billiards {

/// A client of a venue that runs in this process, so that it can be looked into. There is one at a time.
class LocalClient {
public:
    /// An empty `scene` is start-up.
    LocalClient(const Venue& venue, const std::string& account, AppOptions options = {.headless = true},
                const std::string& scene = {});

    Application& App() { return m_application; }
    /// One frame of 1/60 s, no sooner than the venue's speed allows.
    void RunFrame();
    /// False when the client quits, or that many seconds of its clock pass, first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 120);
    [[nodiscard]] bool RunUntilShown(std::string_view path, double seconds = 120);
    void RunSeconds(double seconds);

    static bool HasQuit();
    /// Each with its stack.
    const std::vector<std::string>& Exceptions() const { return m_exceptions; }

private:
    int m_speed;
    std::vector<std::string> m_exceptions;
    Log::Hook m_hook;
    Application m_application;
    FramePacer m_pacer;
};

} // namespace billiards
