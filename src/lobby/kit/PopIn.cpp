/*
 * Stops the node's running tweens first, then scales it from 0.7 through 1.1 and 0.95 to 1 in 0.37
 * seconds.
 */
#include "lobby/kit/PopIn.h"

#include "engine/animation/tween/Tween.h"

namespace billiards {

void PopIn(const Handle<Node>& node) {
    Tween::Kill(node);
    node->SetLocalScale(Vector3::One() * 0.7f);
    Tween::Scale(node, 1.1f, 0.15f).Then(Tween::Scale(node, 0.95f, 0.12f)).Then(Tween::Scale(node, 1, 0.1f)).Play();
}

} // namespace billiards
