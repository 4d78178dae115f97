/*
 * Checks timers, Delay and DelayFunc by stepping a World by hand, so no real time has to pass.
 * Each firing is recorded as id and loops left, and Frame returns and empties that record after
 * one step. A timer starts to count only on the frame after it was set, which is why tests spend a
 * frame before they expect a firing.
 */
#include "engine/core/Clock.h"
#include "engine/scene/World.h"
#include "foundation/scene/CommonExtensions.h"
#include "foundation/scene/Delay.h"
#include "foundation/scene/DelayFunc.h"

#include <gmock/gmock.h>

namespace billiards {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class Timers : public testing::Test {
protected:
    Timers() {
        CommonExtensions::InitTimer_CallBack(*node, [this](int id, int loopsLeft) {
            m_fired.emplace_back(id, loopsLeft);
            if (onFire)
                onFire();
        });
    }

    bool Set(int id, float seconds, int loops) { return CommonExtensions::SetTimer(*node, id, seconds, loops); }
    /// The ids and the loops left of the firings in one frame.
    std::vector<std::pair<int, int>> Frame(double seconds) {
        world.Step(seconds);
        return std::exchange(m_fired, {});
    }

    World world;
    Handle<Node> node = Node::Create("Screen");
    std::function<void()> onFire;

private:
    std::vector<std::pair<int, int>> m_fired;
};

TEST_F(Timers, CountFromTheNextFrameAndFireInTimeOrder) {
    Set(1, 0.12f, -1);
    Set(2, 0.05f, 3);
    Set(3, 0.12f, 0);
    // Too short an interval is refused, and the running timer 2 is kept.
    EXPECT_FALSE(Set(2, 0.00005f, 1));
    EXPECT_THAT(Frame(0.3), IsEmpty());
    // Timer 2 is due at 0.05, 0.10 and 0.15, timers 1 and 3 at 0.12 and 0.24; equal times fire in
    // the order of setting. A loop count of 0 repeats like -1, and both are reported unchanged.
    EXPECT_THAT(Frame(0.3),
                ElementsAre(Pair(2, 2), Pair(2, 1), Pair(1, -1), Pair(3, 0), Pair(2, 0), Pair(1, -1), Pair(3, 0)));
    Clock::SetTimeScale(0);
    EXPECT_THAT(Frame(0.3), IsEmpty());
}

TEST_F(Timers, WithinAFrameTheLastOfKillAndSetWins) {
    Set(1, 0.1f, 1);
    CommonExtensions::KillAllTimer(*node);
    Set(1, 0.2f, 1);
    Set(2, 0.1f, 1);
    CommonExtensions::KillTimer(*node, 2);
    Frame(0);
    EXPECT_THAT(Frame(0.15), IsEmpty());
    EXPECT_THAT(Frame(0.15), ElementsAre(Pair(1, 0)));
}

TEST_F(Timers, ACallbackMayRestartAddAndHide) {
    Set(1, 0.1f, 1);
    Frame(0);
    onFire = [&] {
        for (int id = 1; id <= 20; ++id)
            Set(id, 0.1f, -1);
    };
    // Timers set inside a callback also wait for the next frame, so none of the twenty fires here.
    EXPECT_THAT(Frame(0.3), ElementsAre(Pair(1, 0)));
    onFire = [&] { node->SetActive(false); };
    EXPECT_THAT(Frame(0.3), ElementsAre(Pair(1, -1)));

    // Hiding the node dropped the twenty timers for good. One set while it is hidden is kept and
    // starts to count once the node is shown.
    Set(30, 0.2f, 1);
    Frame(0.3);
    node->SetActive(true);
    EXPECT_THAT(Frame(0.3), IsEmpty());
    EXPECT_THAT(Frame(0.3), ElementsAre(Pair(30, 0)));
}

TEST_F(Timers, DelayHidesItsNodeForAWhileEachTimeItIsShown) {
    node->AddComponent<Delay>();
    for (int showing = 0; showing < 2; ++showing) {
        world.Run(0.9);
        EXPECT_FALSE(node->IsActive());
        world.Run(0.2);
        EXPECT_TRUE(node->IsActive());
        // Showing the node again is itself an activation, but it must not start another wait.
        world.Run(0.5);
        EXPECT_TRUE(node->IsActive());
        node->SetActive(false);
        node->SetActive(true);
    }
}

TEST_F(Timers, DelayedCallsAndRemovalsHappenOnce) {
    std::string calls;
    const auto delayed = node->AddComponent<DelayFunc>();
    delayed->SetCallBack([&] { calls += "first"; }, 0.5f);
    delayed->SetCallBack([&] { calls += "second"; }, 1);
    CommonExtensions::AutoRemoveAfter(*node, 2);
    world.Run(0.9);
    EXPECT_EQ(calls, "");
    world.Run(1);
    EXPECT_EQ(calls, "second");
    EXPECT_TRUE(node && !delayed);
    world.Run(0.2);
    EXPECT_FALSE(node);
}

} // namespace
} // namespace billiards
