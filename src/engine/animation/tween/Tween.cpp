/*
 * Builds timed changes and plays them frame by frame. The static builders make a Tween with one
 * change or, for Pause, none; Then and With return copies with more changes, each at its own start
 * time within the whole. Play hands a copy of the changes to the current world's Runner. When a
 * change's turn comes, the Runner calls its begin, which notes the starting value and returns the
 * function that applies each share.
 */
#include "engine/animation/tween/Tween.h"

#include "engine/animation/Opacity.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <list>

namespace engine {

class Tween::Runner : public Service {
public:
    void Add(const Tween& tween) {
        Running& running = m_running.emplace_back();
        for (const Change& change : tween.m_changes)
            running.steps.push_back({change, nullptr, false});
    }

    // Only marks the tweens, because a callback may call this while OnFrame walks the list;
    // OnFrame removes them afterwards. Advance checks the mark before each step, so the remaining
    // steps are skipped at once.
    void Kill(const Handle<Object>& target) {
        for (Running& running : m_running)
            running.killed |= running.Touches(target);
    }

    // Finished and killed tweens can stay in the list until the end of OnFrame, so they are passed
    // over here.
    bool IsTweening(const Handle<Object>& target) const {
        return std::ranges::any_of(m_running, [&](const Running& r) { return !r.IsOver() && r.Touches(target); });
    }

    void OnFrame() override {
        // Tweens that a callback starts are added behind these and wait for the next frame.
        auto running = m_running.begin();
        for (std::size_t left = m_running.size(); left > 0; --left, ++running)
            if (!Guarded([&] { running->Advance(Clock::DeltaTime()); }))
                running->killed = true;
        m_running.remove_if([](const Running& r) { return r.IsOver(); });
    }

private:
    struct Step {
        Change change;
        // Empty until the step's turn comes.
        Apply apply;
        bool done;
    };

    struct Running {
        std::vector<Step> steps;
        float time = 0;
        bool killed = false;

        bool Touches(const Handle<Object>& target) const {
            return std::ranges::any_of(steps, [&](const Step& step) { return step.change.target == target; });
        }
        // One null or destroyed target ends the whole tween, not just its own step. With no steps,
        // as in a lone Pause, all_of is true and the tween is over at once.
        bool IsOver() const { return killed || Touches(nullptr) || std::ranges::all_of(steps, &Step::done); }

        void Advance(float seconds) {
            // Summed frame times fall a hair short of a duration that is a whole number of frames.
            constexpr float kSlackSeconds = 1e-5f;
            time += seconds;
            for (Step& step : steps) {
                const float elapsed = time - step.change.start;
                // IsOver is asked again for each step, as an earlier step's callback may have
                // killed the tween or destroyed a target.
                if (step.done || elapsed + kSlackSeconds < 0 || IsOver())
                    continue;
                if (!step.apply)
                    step.apply = step.change.begin();
                // A finished step gets a share of exactly 1, which also keeps a zero duration out
                // of the division. A change of 0.25 s that starts at 0.5 has, at 0.6, a share of
                // 0.4 before easing.
                step.done = elapsed + kSlackSeconds >= step.change.seconds;
                step.apply(step.done ? 1 : engine::Eased(step.change.ease, elapsed / step.change.seconds));
            }
        }
    };

    // A list, because a callback may add a tween during OnFrame; a vector could then move the one
    // being advanced.
    std::list<Running> m_running;
};

Tween Tween::Of(Handle<Object> target, float seconds, std::function<Apply()> begin) {
    // Pause raises a negative duration to 0, and the change takes its seconds from that.
    Tween tween = Pause(seconds);
    tween.m_changes.push_back({std::move(target), std::move(begin), 0, tween.m_duration, Ease::Out});
    return tween;
}

Tween Tween::OfVector(Handle<Node> node, Vector3 (Node::*get)() const, void (Node::*set)(Vector3), Vector3 to,
                      float seconds) {
    return Of(node, seconds, [=]() -> Apply {
        // The last step sets the target value itself, so no rounding in Mix remains.
        return [=, from = (*node.*get)()](float share) { (*node.*set)(share == 1 ? to : Mix(from, to, share)); };
    });
}

Tween Tween::Move(Handle<Node> node, Vector3 to, float seconds) {
    return OfVector(std::move(node), &Node::Position, &Node::SetPosition, to, seconds);
}

Tween Tween::LocalMove(Handle<Node> node, Vector3 to, float seconds) {
    return OfVector(std::move(node), &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween Tween::Scale(Handle<Node> node, Vector3 to, float seconds) {
    return OfVector(std::move(node), &Node::LocalScale, &Node::SetLocalScale, to, seconds);
}

Tween Tween::Scale(Handle<Node> node, float to, float seconds) {
    return Scale(std::move(node), Vector3::One() * to, seconds);
}

Tween Tween::Rotate(Handle<Node> node, Vector3 to, float seconds, Turn turn) {
    return Of(node, seconds, [=]() -> Apply {
        const Vector3 from = node->LocalEulerAngles();
        const Vector3 shortest(DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z));
        // From 350 to 10, the shortest way is +20 and the full way is -340.
        const Vector3 way = turn == Turn::Full ? to - from : shortest;
        return [=](float share) { node->SetLocalEulerAngles(from + way * share); };
    });
}

Tween Tween::Fade(Handle<Node> node, float to, float seconds) {
    return Of(node, seconds, [=]() -> Apply {
        return [=, from = GetOpacity(*node)](float share) { SetOpacity(*node, Mix(from, to, share)); };
    });
}

// The target is never written to; it ties the tween to an object's lifetime and lets Kill find it.
Tween Tween::Value(Handle<Object> target, float from, float to, float seconds, std::function<void(float)> apply) {
    return Of(std::move(target), seconds, [=, apply = std::move(apply)]() -> Apply {
        return [=](float share) { apply(share == 1 ? to : Mix(from, to, share)); };
    });
}

Tween Tween::Pause(float seconds) {
    Tween tween;
    tween.m_duration = std::max(seconds, 0.0f);
    return tween;
}

Tween Tween::Eased(Ease ease) const {
    Tween tween = *this;
    for (Change& change : tween.m_changes)
        change.ease = ease;
    return tween;
}

// Shifts the other tween's changes by `start` and keeps their spacing. For a 0.15 s change, Then
// one of 0.1 s, With another of 0.1 s, both later ones start at 0.15 and the whole lasts 0.25. The
// maximum keeps a short addition from cutting the duration.
Tween Tween::Adding(const Tween& other, float start) const {
    Tween tween = *this;
    for (const Change& change : other.m_changes)
        tween.m_changes.emplace_back(change).start += start;
    tween.m_lastStart = start;
    tween.m_duration = std::max(m_duration, start + other.m_duration);
    return tween;
}

Tween Tween::Then(const Tween& next) const {
    return Adding(next, m_duration);
}

Tween Tween::With(const Tween& other) const {
    return Adding(other, m_lastStart);
}

float Tween::Duration() const {
    return m_duration;
}

void Tween::Play() const {
    World::Current().Get<Runner>().Add(*this);
}

void Tween::Kill(const Handle<Object>& target) {
    World::Current().Get<Runner>().Kill(target);
}

bool Tween::IsTweening(const Handle<Object>& target) {
    return World::Current().Get<Runner>().IsTweening(target);
}

} // namespace engine
