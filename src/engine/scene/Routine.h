#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

/// What a routine can co_await, beside another routine. To wait for a request, loop on Wait::NextFrame().
class Wait {
public:
    static Wait NextFrame() { return {Kind::Frame, 0}; }
    /// After this frame's late-frame callbacks.
    static Wait EndOfFrame() { return {Kind::EndOfFrame, 0}; }
    /// Game time; at least until the next frame.
    static Wait Seconds(float seconds) { return {Kind::GameTime, seconds}; }
    static Wait RealSeconds(float seconds) { return {Kind::RealTime, seconds}; }

private:
    friend class Routine;
    enum class Kind { Frame, EndOfFrame, GameTime, RealTime };

    Wait(Kind kind, float seconds);
    bool IsOver(bool endOfFrame) const;

    Kind m_kind;
    long long m_frame;
    double m_until;
};

/// A coroutine that a component runs with StartRoutine. Write it as a member function that takes its arguments by
/// value: references, and the captures of a lambda, do not outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : m_coroutine(std::exchange(other.m_coroutine, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(m_coroutine, other.m_coroutine);
        return *this;
    }
    ~Routine() {
        if (m_coroutine)
            m_coroutine.destroy();
    }

    bool IsDone() const { return !m_coroutine || m_coroutine.done(); }
    /// Runs the next step if its wait is over, and passes on what that throws.
    void Advance(bool endOfFrame);

private:
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : m_coroutine(coroutine) {}

    std::coroutine_handle<promise_type> m_coroutine;
};

struct Routine::promise_type {
    bool started = false;
    Wait wait = Wait::NextFrame();
    Routine inner;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    std::suspend_always await_transform(Wait next) {
        wait = next;
        return {};
    }
    std::suspend_always await_transform(Routine&& next) {
        inner = std::move(next);
        return {};
    }
};

} // namespace engine
