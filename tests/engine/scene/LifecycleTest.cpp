/*
 * Checks when components get their callbacks and what becomes of timers, routines and handles as
 * nodes are hidden, destroyed or replaced by a new scene. Nodes are created while the fixture's
 * World exists, and Step or Run drives them. Probe components write each callback into one shared
 * trace, which the tests compare as text, while LogCapture counts the exceptions that the frame
 * loop reports.
 */
#include "engine/core/Clock.h"
#include "engine/scene/World.h"
#include "tests/engine/scene/Probe.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace engine {

// Exported and kept out of line, so that it shows in a stack text.
[[gnu::noinline]] void UseDeadHandle(const Handle<Node>& node) {
    node->SetName("gone");
}

namespace {

using testing::HasSubstr;

struct Lifecycle : testing::Test {
    World world;
    LogCapture log;

    // The trace is static and outlives each test's world, so notes left by an earlier test are
    // dropped here.
    Lifecycle() { Probe::TakeTrace(); }
    static Handle<Probe> Add(const char* name) { return Node::Create(name)->AddComponent<Probe>(); }
};

TEST_F(Lifecycle, CallbacksComeInOrder) {
    const auto a = Add("a");
    Add("b");
    EXPECT_EQ(Probe::TakeTrace(), "a.create a.enable b.create b.enable ");
    // Destroy waits for the end of the step: a still gets its start, frame and late callbacks, and
    // b's late comes before a's disable.
    a->GetNode().Destroy();
    world.Step(0.1);
    EXPECT_EQ(Probe::TakeTrace(), "a.start b.start a.frame b.frame a.late b.late a.disable a.destroy ");
    EXPECT_FALSE(a);
}

TEST_F(Lifecycle, ANodeMayBeDestroyedFromAnyOfItsOwnCallbacks) {
    for (const std::string when : {"start", "frame", "late", "timer", "routine", "disable", "enable", "destroy"}) {
        const Handle<Node> parent = Node::Create("parent");
        const Handle<Probe> probe = Node::Create("child", parent)->AddComponent<Probe>();
        Probe* self = probe.Get();
        self->action = [=](std::string_view callback) {
            // Destroying the parent also makes the probe note callbacks, so the action does
            // nothing once the parent handle is empty.
            if (callback != when || !parent)
                return;
            parent->DestroyNow();
            // Writes to the probe after its node was destroyed, which requires the component to
            // stay in memory until the running callback returns.
            ++self->number;
        };
        self->CallEvery(0, 0.1f, [self] { self->Note("timer"); });
        self->StartRoutine(self->NoteAfter(0));
        world.Run(0.2);
        // The probe was enabled before its action was set, so "disable" and "enable" first reach
        // the action through this switch off and on.
        for (const bool active : {false, true})
            if (parent)
                parent->SetActive(active);
        if (when == "destroy")
            probe->GetNode().DestroyNow();
        EXPECT_FALSE(probe || parent) << when;
        Probe::TakeTrace();
        // A timer or routine that survived its node would show in the trace here.
        world.Run(0.2);
        EXPECT_EQ(Probe::TakeTrace(), "") << when;
    }
    EXPECT_EQ(log.Count(LogType::Exception), 0);
}

TEST_F(Lifecycle, ADeadHandleIsLoggedWithItsStackAndTheFramesGoOn) {
    const Handle<Node> dead = Node::Create("dead");
    dead->DestroyNow();
    Add("a")->CallAfter(0, [dead] { UseDeadHandle(dead); });
    world.Step(0.1);
    ASSERT_EQ(log.Count(LogType::Exception), 1);
    EXPECT_THAT(log.Entries().back().message, HasSubstr("Handle<engine::Node> is empty"));
    EXPECT_THAT(log.Entries().back().stackTrace, HasSubstr("UseDeadHandle"));
    Probe::TakeTrace();
    world.Step(0.1);
    EXPECT_EQ(Probe::TakeTrace(), "a.frame a.late ");
}

TEST_F(Lifecycle, HidingStopsRoutinesButNotTimedCalls) {
    const auto a = Add("a");
    int calls = 0;
    a->CallEvery(
        1, 1, [&] { ++calls; }, "beat");
    a->StartRoutine(a->NoteAfter(1));
    a->GetNode().SetActive(false);
    // The beat comes at 1, 2 and 3 s although the node is hidden. The routine due at 1 s is
    // dropped and does not resume when the node is shown again.
    world.Run(3);
    a->GetNode().SetActive(true);
    Clock::SetTimeScale(0);
    world.Run(3);
    // With time still stopped, the last run would be silent even if the cancelling had failed.
    Clock::SetTimeScale(1);
    a->CancelCalls("beat");
    world.Run(3);
    EXPECT_EQ(calls, 3);
    EXPECT_THAT(Probe::TakeTrace(), testing::Not(HasSubstr("routine")));
}

TEST_F(Lifecycle, ARoutineWaitsForTheOneItCalls) {
    const auto a = Add("a");
    std::vector<std::int64_t> frames;
    a->action = [&](std::string_view callback) {
        if (callback == "routine")
            frames.push_back(Clock::FrameCount());
    };
    a->StartRoutine(a->NoteTwice(), "twice");
    world.Run(2);
    // Half a second is 30 frames. The inner routine then waits one more frame before it ends, so
    // the second wait starts at frame 31 and is over at 61.
    EXPECT_THAT(frames, testing::ElementsAre(30, 61));
    EXPECT_FALSE(a->HasRoutine("twice"));
}

TEST_F(Lifecycle, TheOldSceneIsTornDownBeforeTheNewOneIsBuilt) {
    const auto kept = Add("kept");
    kept->GetNode().KeepAcrossScenes();
    // A disabled probe notes no frames, which keeps "kept" out of the trace compared below.
    kept->SetEnabled(false);
    Add("old");
    world.AddScene("next", [] { Add("new"); });
    EXPECT_FALSE(world.LoadScene("unknown"));
    const auto load = world.LoadScene("next");
    // Holds the loaded scene back, so the old one lives on until a step after this is set to true.
    // The new probe's start is not yet due in the step that builds it.
    load->allowActivation = false;
    world.Step(0.1);
    Probe::TakeTrace();
    load->allowActivation = true;
    world.Step(0.1);
    EXPECT_EQ(Probe::TakeTrace(), "old.frame old.late old.disable old.destroy new.create new.enable ");
    EXPECT_TRUE(kept && load->isDone);
}

} // namespace
} // namespace engine
