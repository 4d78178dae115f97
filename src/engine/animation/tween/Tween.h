#pragma once

#include "engine/animation/Ease.h"
#include "engine/scene/Node.h"

namespace engine {

/// How a rotation gets to its angles: by the shortest way, or through every degree, so that 360 is a full turn.
enum class Turn { Shortest, Full };

/// One timed change, or a sequence of them. Nothing moves until Play:
///
///     Tween::Scale(tip, 1.1f, 0.15f).Then(Tween::Scale(tip, 1, 0.1f)).With(Tween::Fade(tip, 0, 0.1f)).Play();
///
/// A change starts from the value that it finds when its turn comes. Tweens count game time, go on while their node
/// is hidden, and end when any of their targets is destroyed.
class [[nodiscard]] Tween {
public:
    /// To a world position.
    static Tween Move(Handle<Node> node, Vector3 to, float seconds);
    static Tween LocalMove(Handle<Node> node, Vector3 to, float seconds);
    static Tween Scale(Handle<Node> node, Vector3 to, float seconds);
    static Tween Scale(Handle<Node> node, float to, float seconds);
    /// To local Euler angles.
    static Tween Rotate(Handle<Node> node, Vector3 to, float seconds, Turn turn = Turn::Shortest);
    /// To an opacity; see SetOpacity.
    static Tween Fade(Handle<Node> node, float to, float seconds);
    /// Hands each value to `apply`.
    static Tween Value(Handle<Object> target, float from, float to, float seconds, std::function<void(float)> apply);
    static Tween Pause(float seconds);

    /// Sets the ease of every change so far; the default is Ease::Out.
    Tween Eased(Ease ease) const;
    /// Adds `next` after everything so far.
    Tween Then(const Tween& next) const;
    /// Adds `other` so that it starts together with what Then added last.
    Tween With(const Tween& other) const;
    float Duration() const;

    /// The first move comes with the next animation step of the world.
    void Play() const;
    /// Stops every tween that has this among its targets, leaving things where they are.
    static void Kill(const Handle<Object>& target);
    static bool IsTweening(const Handle<Object>& target);

private:
    class Runner;
    /// Takes the eased share of the change.
    using Apply = std::function<void(float)>;

    struct Change {
        Handle<Object> target;
        /// Notes the starting value.
        std::function<Apply()> begin;
        float start = 0;
        float seconds = 0;
        Ease ease = Ease::Out;
    };

    static Tween Of(Handle<Object> target, float seconds, std::function<Apply()> begin);
    static Tween OfVector(Handle<Node> node, Vector3 (Node::*get)() const, void (Node::*set)(Vector3), Vector3 to,
                          float seconds);
    Tween Adding(const Tween& other, float start) const;

    std::vector<Change> m_changes;
    float m_lastStart = 0;
    float m_duration = 0;
};

} // namespace engine
