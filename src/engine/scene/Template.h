#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Node.h"

namespace engine {

/// A tree of nodes as data, with the assets that it names; it stays usable after its pack has closed.
///
/// A node is an object. Its own keys are "name", "active", "layer" (default: the parent's), "position", "rotation"
/// (Euler angles, or one angle about z), "scale", "size", "pivot", "anchor" and "children". "pivot" and "anchor" take
/// [x, y] or a word such as "left", "center" or "top-right"; "anchor" also takes "fill" or [minX, minY, maxX, maxY].
/// Every other key is a component class with an object of fields, or with a list of such objects.
class Template : public Asset {
public:
    /// The record's data is the root node. Throws DataError, with the place, for anything that Instantiate would
    /// refuse.
    static std::shared_ptr<Template> Decode(const AssetRecord& record, AssetResolver& assets);

    Handle<Node> Instantiate(Handle<Node> parent = nullptr) const;
    /// For a scene: the root's children become roots of the world.
    void InstantiateAsScene() const;

private:
    class Dependencies;

    Data m_root;
    std::shared_ptr<Dependencies> m_dependencies;
};

} // namespace engine
