#pragma once

#include "engine/scene/Template.h"

namespace engine {

/// Record "scene": a template whose root's children are the scene's roots.
class SceneAsset : public Asset {
public:
    static constexpr std::string_view kType = "scene";

    explicit SceneAsset(std::shared_ptr<Template> nodes) : m_nodes(std::move(nodes)) {}

    static std::shared_ptr<SceneAsset> Decode(const AssetRecord& record, AssetResolver& assets) {
        record.data.AllowOnly({"name", "children"});
        return std::make_shared<SceneAsset>(Template::Decode(record, assets));
    }

    /// What World::AddScene takes. It keeps the scene and its assets alive.
    std::function<void()> Builder() const {
        return [nodes = m_nodes] { nodes->InstantiateAsScene(); };
    }

private:
    std::shared_ptr<Template> m_nodes;
};

} // namespace engine
