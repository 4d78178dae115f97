#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

/// A texture, such as a downloaded picture, over the node's rectangle.
class RawImage : public Graphic {
public:
    RawImage() { SetTouchable(true); }

    void SetTexture(std::shared_ptr<Texture> texture) { Change(m_texture, std::move(texture)); }

    void Describe(Fields& fields) override;

protected:
    void BuildMesh(UIMesh& mesh) override;

private:
    std::shared_ptr<Texture> m_texture;
    Rect m_uv{0, 0, 1, 1};
};

} // namespace engine
