#pragma once

#include "engine/scene/Node.h"
#include "foundation/Engine.h"

namespace engine {
class AudioSource;
}

// Small things that the screens of a match are put together from.
namespace billiards {

/// Puts a copy of one of the scene's templates last under `parent`, and shows it.
Handle<Node> PlaceTemplateCopy(const std::string& asset, Node& parent, std::string name);

/// Keeps a screen's back button near the left edge of a long display.
void KeepBackButtonAtEdge(const Handle<Node>& button);

/// A sound that belongs to a panel, and so ends when that hides.
class PanelSound {
public:
    /// Adds a silent source to the node.
    void Attach(Node& node, bool loop);
    /// One of the scene's sounds; a missing one leaves silence.
    void SetClip(const std::string& name);
    /// Only while effect sounds are switched on.
    void Start();
    void Stop();

private:
    Handle<AudioSource> m_source;
};

} // namespace billiards
