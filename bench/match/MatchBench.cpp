#include "engine/app/Display.h"
#include "engine/app/Finger.h"
#include "engine/app/FramePacer.h"
#include "physics/PhysicsManager.h"
#include "standins/host/Libraries.h"
#include "tests/e2e/support/LocalClient.h"

#include <benchmark/benchmark.h>

namespace billiards {
namespace {

constexpr int kGameSpeed = 4;
constexpr int kFramesOfABreak = 180;
constexpr int kFramesOfAScreen = 120;

/// The whole client at 1280x720, drawing every frame, played by the automatic player against another process.
class LiveMatch {
public:
    /// Runs until the matching screen is up, and then lets the opponent in, so that the break is this client's.
    explicit LiveMatch(const std::string& game) : m_client(m_venue, game + "-1") {
        host::StartAutomaticPlayer(1, false);
        RunUntil([] { return static_cast<bool>(Finger::FindShown("Match_Layer")); });
        m_venue.AdmitAutomatic(m_venue.LoginOf(game + "-2"));
    }

    void RunUntil(const std::function<bool()>& condition) {
        while (!condition())
            RunPacedFrame();
    }
    /// The seconds that the frame's own work took.
    double RunPacedFrame() {
        m_pacer.WaitForFrame(kGameSpeed / Application::kFixedFrameSeconds);
        const Stopwatch frame;
        Step();
        Draw();
        return frame.Seconds();
    }
    void Step() { m_client.App().GetWorld().Step(Application::kFixedFrameSeconds); }
    void RunUndrawnFrame() {
        m_pacer.WaitForFrame(kGameSpeed / Application::kFixedFrameSeconds);
        Step();
    }
    int Draw() {
        const FrameStatistics statistics = m_client.App().GetDisplay().Draw();
        m_client.App().GetDisplay().GetDevice().Finish();
        return statistics.drawCalls;
    }

private:
    Venue m_venue{1, kGameSpeed};
    LocalClient m_client;
    FramePacer m_pacer;
};

/// The first three seconds of a break, with the simulation of it.
void TimeTheBreak(benchmark::State& state, const std::string& game) {
    LiveMatch match(game);
    match.RunUntil([] { return PhysicsManager::Instance()->InMove() || PhysicsManager::Instance()->IsReplaying(); });
    double logicSeconds = 0;
    int drawCalls = 0;
    for ([[maybe_unused]] auto frame : state) {
        const Stopwatch logic;
        match.Step();
        logicSeconds += logic.Seconds();
        drawCalls = std::max(drawCalls, match.Draw());
    }
    state.counters["logicMs"] = 1000 * logicSeconds / static_cast<double>(state.iterations());
    state.counters["drawCalls"] = drawCalls;
}

/// Every frame from the matching screen to the result; it takes a minute or two.
void TimeAWholeGame(benchmark::State& state, const std::string& game) {
    constexpr double kLongFrameSeconds = 0.033;
    LiveMatch match(game);
    double worst = 0;
    for ([[maybe_unused]] auto run : state) {
        while (!Finger::FindShown("root/Btn_Layer")) {
            const double seconds = match.RunPacedFrame();
            worst = std::max(worst, seconds);
            state.counters["frames"] += 1;
            state.counters["above33Ms"] += seconds > kLongFrameSeconds ? 1 : 0;
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["worstMs"] = 1000 * worst;
    state.counters["peakMB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

/// The first two seconds of a screen, given by one of its nodes.
void ScreenFrame(benchmark::State& state, const char* node) {
    LiveMatch match("eight-ball");
    while (!Finger::FindShown(node))
        match.RunUndrawnFrame();
    for ([[maybe_unused]] auto frame : state) {
        match.Step();
        match.Draw();
    }
}

/// From a new client to its matching screen at the speed of play, drawing every frame; the packs are installed already.
/// Left out are what comes before a client: loading the program and its libraries, and opening a window.
void StartUp(benchmark::State& state) {
    for ([[maybe_unused]] auto run : state) {
        state.PauseTiming();
        std::optional<Venue> venue(std::in_place, 1, 1);
        std::optional<LocalClient> installer(std::in_place, *venue, "eight-ball-1");
        installer.reset();
        state.ResumeTiming();

        std::optional<LocalClient> client(std::in_place, *venue, "eight-ball-1");
        host::StartAutomaticPlayer(1, false);
        FramePacer pacer;
        while (!Finger::FindShown("Match_Layer")) {
            pacer.WaitForFrame(1 / Application::kFixedFrameSeconds);
            client->App().GetWorld().Step(Application::kFixedFrameSeconds);
            client->App().GetDisplay().Draw();
            client->App().GetDisplay().GetDevice().Finish();
        }

        state.PauseTiming();
        client.reset();
        venue.reset();
        state.ResumeTiming();
    }
}

void MatchFrame(benchmark::State& state) {
    TimeTheBreak(state, "eight-ball");
}
void SnookerMatchFrame(benchmark::State& state) {
    TimeTheBreak(state, "snooker");
}
void WholeGame(benchmark::State& state) {
    TimeAWholeGame(state, "eight-ball");
}

BENCHMARK(StartUp)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(MatchFrame)->Iterations(kFramesOfABreak)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SnookerMatchFrame)->Iterations(kFramesOfABreak)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(ScreenFrame, Versus, "vs")
    ->Iterations(kFramesOfAScreen)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(ScreenFrame, Result, "GameResult_Layer")
    ->Iterations(kFramesOfAScreen)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(WholeGame)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
} // namespace billiards
