#pragma once

#include "engine/ui/Graphic.h"
#include "foundation/Engine.h"

namespace billiards {

/// Spreads the characters of the text on its node, each line from the side that it is aligned to.
class UITextSpacing final : public VertexEffect {
public:
    /// Units added between characters. Call SetMeshDirty after changing it.
    float Spacing = 1;

    void ModifyMesh(UIMesh& mesh) override;
    void Describe(Fields& fields) override;
};

} // namespace billiards
