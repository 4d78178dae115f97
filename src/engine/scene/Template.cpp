/*
 * Keeps a node tree as data and builds it on demand. Decode reads the tree once as a trial, which
 * both reports errors early and makes Dependencies remember the assets it asked for; later builds
 * are answered from that memory.
 */
#include "engine/scene/Template.h"

#include "engine/scene/TreeBuilder.h"

#include <map>

namespace engine {

/// Remembers what its source resolved, and answers from that once the source is gone.
class Template::Dependencies final : public AssetResolver {
public:
    AssetResolver* source = nullptr;

    std::shared_ptr<Asset> Resolve(std::string_view name, Filter accepts) override {
        // One name may stand for several assets, so the filter decides among them.
        for (auto [known, end] = m_known.equal_range(name); known != end; ++known)
            if (accepts(*known->second))
                return known->second;
        std::shared_ptr<Asset> asset = source ? source->Resolve(name, accepts) : nullptr;
        // Only hits are remembered; a miss is asked of the source again.
        if (asset)
            m_known.emplace(name, asset);
        return asset;
    }

private:
    std::multimap<std::string, std::shared_ptr<Asset>, std::less<>> m_known;
};

std::shared_ptr<Template> Template::Decode(const AssetRecord& record, AssetResolver& assets) {
    auto result = std::make_shared<Template>();
    result->m_root = record.data;
    if (!result->m_root.Find("name"))
        result->m_root.Set("name", record.name);
    result->m_dependencies = std::make_shared<Dependencies>();
    result->m_dependencies->source = &assets;
    TreeBuilder::Check(result->m_root, *result->m_dependencies);
    // The resolver is only borrowed for the length of Decode, and the template may outlive it.
    result->m_dependencies->source = nullptr;
    return result;
}

Handle<Node> Template::Instantiate(Handle<Node> parent) const {
    return TreeBuilder::Build(m_root, *m_dependencies, parent);
}

void Template::InstantiateAsScene() const {
    TreeBuilder::BuildRoots(m_root, *m_dependencies);
}

} // namespace engine
