/*
 * Rewinds and enables a node's tweens of one kind when the component is enabled, and disables them
 * with it. The list is collected once, in OnCreate, so a tween added later is not driven.
 */
#pragma once

#include "engine/animation/tween/TweenComponents.h"
#include "engine/scene/Node.h"
#include "foundation/Engine.h"

namespace billiards {

/// Plays the tweens of one kind on its node anew whenever the node is shown.
template <class Kind>
class TweenReActive final : public Component {
public:
    void OnCreate() override { m_tweens = GetNode().template GetComponents<Kind>(); }

    void OnEnable() override {
        for (const Handle<Kind>& tween : m_tweens) {
            if (tween) {
                // Rewound before it is enabled, so that it does not run on from where the last
                // showing stopped it.
                tween->ResetToBeginning();
                tween->SetEnabled(true);
            }
        }
    }

    void OnDisable() override {
        for (const Handle<Kind>& tween : m_tweens) {
            if (tween)
                tween->SetEnabled(false);
        }
    }

private:
    std::vector<Handle<Kind>> m_tweens;
};

using TweenAlphaReActive = TweenReActive<TweenAlpha>;
using TweenPositionReActive = TweenReActive<TweenPosition>;
using TweenScaleReActive = TweenReActive<TweenScale>;

} // namespace billiards
