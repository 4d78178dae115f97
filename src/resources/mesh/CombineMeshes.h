#pragma once

#include "engine/scene/Node.h"
#include "foundation/Engine.h"

namespace billiards {

/// At its start, draws the listed nodes as one mesh with one material, and hides them. The material is the first
/// node's, over an atlas of all their textures. A node without a textured mesh is logged and left as it is.
class CombineMeshes final : public Component {
public:
    std::vector<Handle<Node>> objCombines;

    void Describe(Fields& fields) override;
    void OnStart() override { Combine(); }

private:
    void Combine();
};

} // namespace billiards
