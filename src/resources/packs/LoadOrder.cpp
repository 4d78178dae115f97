/*
 * Puts the wanted packs and their dependencies in an order in which they can be loaded. LoadOrder
 * feeds the mode's names to one DependencyWalk, which remembers the names it has entered across
 * all of them, and applies the exclusions at the end.
 */
#include "resources/packs/LoadOrder.h"

#include <map>
#include <set>
#include <span>

namespace billiards {
namespace {

/// Walks depth first on a stack of its own: a downloaded manifest may chain any number of packs.
class DependencyWalk {
public:
    explicit DependencyWalk(const PackManifest& manifest) {
        for (const PackManifest::Item& pack : manifest.packs)
            m_dependencies.emplace(pack.name, pack.dependencies);
    }

    // If A needs B and C, and B needs C, the walk enters A, B, then C. C leaves first, then B, and
    // A finds C already entered: C, B, A.
    void LoadAssetBundlePath(const std::string& name, std::vector<std::string>& order) {
        Enter(name);
        while (!m_path.empty()) {
            Visit& visit = m_path.back();
            if (visit.waitsFor.empty()) {
                order.push_back(std::move(visit.name));
                m_path.pop_back();
            } else {
                // The name lies in the manifest, not in the visit, so it outlives the push in
                // Enter, which may move m_path and invalidate visit.
                const std::string& next = visit.waitsFor.front();
                visit.waitsFor = visit.waitsFor.subspan(1);
                Enter(next);
            }
        }
    }

private:
    using Dependencies = std::span<const std::string>;
    struct Visit {
        std::string name;
        Dependencies waitsFor;
    };

    void Enter(const std::string& name) {
        if (m_entered.insert(name).second)
            m_path.push_back({name, m_dependencies[name]});
    }

    std::map<std::string, Dependencies> m_dependencies;
    std::set<std::string> m_entered;
    std::vector<Visit> m_path;
};

} // namespace

std::vector<std::string> LoadOrder(const PackManifest& manifest, const IAssetLoadMode& mode) {
    DependencyWalk walk(manifest);
    std::vector<std::string> order;
    for (const std::string& name : mode.GetAssetName())
        walk.LoadAssetBundlePath(name, order);
    std::erase_if(order, [&](const std::string& name) { return mode.IsExcludeAssetBundle(name); });
    return order;
}

} // namespace billiards
