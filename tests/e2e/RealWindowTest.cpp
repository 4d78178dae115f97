#include "engine/app/Finger.h"
#include "engine/app/Input.h"
#include "engine/ui/ScreenPoints.h"
#include "physics/PhysicsManager.h"
#include "tests/e2e/support/LocalClient.h"
#include "tests/support/VirtualDesktop.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <semaphore>
#include <thread>

namespace billiards {
namespace {

/// Tells another thread when the window has been hidden.
struct HideProbe : Component {
    void OnFocus(bool hasFocus) override {
        if (!hasFocus)
            hidden.release();
    }

    static inline std::binary_semaphore hidden{0};
};

/// A person with a mouse, in front of a window that fills the desktop.
class RealWindow : public testing::Test {
protected:
    /// Does something after a frame, and says whether it is done.
    using Step = std::function<bool()>;

    static std::string MouseTo(Vector2 point) {
        return fmt::format(" mousemove {:.0f} {:.0f}", point.x, Screen::Size().y - point.y);
    }
    /// Does it once the node has been on the screen for a second.
    void When(const std::string& path, std::function<void(const Node&)> action) {
        m_steps.push_back([=, frames = 0]() mutable {
            const Handle<Node> node = Finger::FindShown(path);
            if (!node || ++frames < 60)
                return false;
            action(*node);
            return true;
        });
    }
    void Click(const std::string& path) {
        When(path, [](const Node& node) { VirtualDesktop::Do(MouseTo(Finger::PointOf(node)) + " click 1"); });
    }
    void ClickThroughTheGuide() {
        for (const char* button : {"1_introduce/BG/Btn_next", "2_touch_ball/Btn_ClickBall", "3_power/bg/Btn_next",
                                   "4_stick_move/bg/Btn_next", "5_angle/bg/Btn_next", "6_ending/BG/Btn_next"})
            Click(button);
    }
    /// The mouse on the power cue: at rest, and pulled to full power.
    static std::string MouseToRest(const Node& slider) { return MouseTo(LocalPointToScreenPoint(slider, {0, 150})); }
    static std::string MouseToFull(const Node& slider) { return MouseTo(LocalPointToScreenPoint(slider, {0, -160})); }
    /// Runs the steps, then checks that the client met no exception.
    void Play(LocalClient& client) {
        const Stopwatch watch;
        client.App().Run([&] {
            if (m_steps.front()())
                m_steps.pop_front();
            if (m_steps.empty() || watch.Seconds() > 300)
                client.App().Quit();
        });
        ASSERT_EQ(m_steps.size(), 0U) << "steps are left";
        EXPECT_THAT(client.Exceptions(), testing::IsEmpty());
    }

    /// Lets the opponent in once the player waits, so that the break is the player's; then breaks.
    void Break(LocalClient& client, const std::string& opponent) {
        When("Match_Layer", [&](const Node&) { venue.AdmitAutomatic(venue.LoginOf(opponent)); });
        When("ShootControl/Power", [](const Node& slider) {
            VirtualDesktop::Do(MouseToRest(slider) + " mousedown 1" + MouseToFull(slider) + " mouseup 1");
        });
        m_steps.push_back([&] { return venue.Journal({"turn"}).size() > 1; });

        Play(client);
        const nlohmann::json afterTheBreak = venue.Journal({"turn"})[1];
        EXPECT_EQ(afterTheBreak["shots"], 1);
        EXPECT_NE(afterTheBreak["foul"], "no-contact");
    }

    std::deque<Step>& Steps() { return m_steps; }

    const VirtualDesktop desktop{Screen::kDefaultSize};
    Venue venue{1, 2};
    const AppOptions window{.speed = 2};

private:
    std::deque<Step> m_steps;
};

TEST_F(RealWindow, ANewPlayerClicksThroughTheGuideAndBreaks) {
    LocalClient client(venue, "eight-ball-1", window);
    ClickThroughTheGuide();
    Break(client, "eight-ball-2");
}

TEST_F(RealWindow, TheFirstPullAfterAReleaseLostWhileHiddenShoots) {
    LocalClient client(venue, "eight-ball-1", window);
    ClickThroughTheGuide();
    When("Match_Layer", [&](const Node&) { venue.AdmitAutomatic(venue.LoginOf("eight-ball-2")); });
    When("ShootControl/Power",
         [](const Node& slider) { VirtualDesktop::Do(MouseToRest(slider) + " mousedown 1" + MouseToFull(slider)); });
    Steps().push_back([] { return Input::Get().IsPointerDown(); });
    // Frames stop while the window is hidden, so another hand lets go and shows it again.
    std::atomic<bool> back = false, heardTheHide = false;
    std::jthread away;
    Steps().push_back([&] {
        Node::Create("HideProbe")->AddComponent<HideProbe>();
        away = std::jthread([&] {
            constexpr std::chrono::seconds kPatience{60};
            VirtualDesktop::Do("search --name '^Billiards$' windowunmap --sync");
            heardTheHide = HideProbe::hidden.try_acquire_for(kPatience);
            VirtualDesktop::Do("mouseup 1 search --name '^Billiards$' windowmap --sync");
            back = true;
        });
        return true;
    });
    Steps().push_back([&] { return back.load(); });
    // The controls went with the connection; they are back with the turn.
    When("ShootControl/Power", [](const Node& slider) {
        VirtualDesktop::Do(MouseToRest(slider) + " mousedown 1" + MouseToFull(slider) + " mouseup 1");
    });
    Steps().push_back([&] { return venue.Journal({"turn"}).size() > 1; });

    Play(client);
    EXPECT_TRUE(heardTheHide);
    const nlohmann::json afterTheBreak = venue.Journal({"turn"})[1];
    EXPECT_EQ(afterTheBreak["shots"], 1);
    EXPECT_NE(afterTheBreak["foul"], "time-out");
}

TEST_F(RealWindow, SnookerIsDownloadedAndBrokenOff) {
    LocalClient client(venue, "snooker-1", window);
    Break(client, "snooker-2");
}

} // namespace
} // namespace billiards
