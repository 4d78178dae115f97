#pragma once

#include "engine/packs/PackSet.h"
#include "engine/scene/Node.h"

namespace preview {

/// Puts assets on show in the current world, without the game: its own components are left out of them.
class Stage {
public:
    Stage();

    /// Adds a scene, a template or a sprite, over what is there. Interface nodes that bring no canvas are put on one.
    /// Throws std::runtime_error when no pack has such an asset.
    void Add(const std::string& name);
    /// Gives 3D things that came without a camera a light and a view from above, this many metres high.
    void EnsureCamera(float viewHeight) const;

    /// These take a node's name or path, and throw std::runtime_error when there is no such node.
    static void SetActive(const std::string& path, bool active);
    /// "PATH=TEXT".
    static void SetText(const std::string& assignment);
    /// "PATH=SPRITE".
    void SetSprite(const std::string& assignment);

private:
    engine::Handle<engine::Node> InterfaceRoot();

    engine::PackSet m_packs;
    engine::Handle<engine::Node> m_interfaceRoot;
};

} // namespace preview
