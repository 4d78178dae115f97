/*
 * Records the life of a component as text for the tests to compare. Each callback goes through
 * Note, which appends "node.callback " to a trace shared by all probes and then runs the test's
 * action.
 */
#pragma once

#include "engine/scene/Fields.h"

namespace engine {

/// Notes its callbacks, and runs whatever a test gives it in them.
struct Probe : Component {
    static inline std::string trace;

    std::function<void(std::string_view callback)> action;
    int number = 0;
    Handle<Node> target;

    void Note(std::string_view callback) {
        // Written before the action runs, because the action may destroy the node whose name is
        // read here.
        trace += GetNode().Name() + "." + std::string(callback) + " ";
        if (action)
            action(callback);
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Describe(Fields& fields) override {
        fields.Add("number", number);
        fields.Add("target", target);
    }

    Routine NoteAfter(float seconds) {
        co_await Wait::Seconds(seconds);
        Note("routine");
        co_await Wait::NextFrame();
        Note("resumed");
    }
    Routine NoteTwice() {
        co_await NoteAfter(0.5f);
        co_await NoteAfter(0.5f);
    }

    // Empties the trace as it returns it, so each call yields only the notes since the last.
    static std::string TakeTrace() { return std::exchange(trace, {}); }
};

} // namespace engine
