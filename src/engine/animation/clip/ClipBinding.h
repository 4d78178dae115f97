#pragma once

#include "engine/animation/clip/AnimationClip.h"
#include "engine/scene/Node.h"

namespace engine {

/// The tracks of a clip tied to the nodes and fields that they drive. Tracks whose target has been destroyed rest.
class ClipBinding {
public:
    /// Throws DataError for a track without a fitting node or field. Changes nothing yet.
    ClipBinding(std::shared_ptr<const AnimationClip> clip, const Node& root);

    /// Shows the clip at a time within its length.
    void Apply(float time);
    /// Takes back what "move" tracks have added.
    void Release();

private:
    struct Link {
        Handle<Object> target;
        std::function<void(float time)> apply;
    };
    struct Shift {
        Handle<Node> node;
        const Curve* curve;
        Vector3 applied;
    };

    void Bind(const AnimationClip::Track& track, Node& node);

    std::shared_ptr<const AnimationClip> m_clip;
    std::vector<Link> m_links;
    std::vector<Shift> m_shifts;
};

} // namespace engine
