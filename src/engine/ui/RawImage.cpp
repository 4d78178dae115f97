/*
 * Covers the node's rectangle with one quad of a texture, of which the field "uv" selects the part
 * shown.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"

namespace engine {

void RawImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Add("texture", m_texture);
    fields.Add("uv", m_uv);
}

void RawImage::BuildMesh(UIMesh& mesh) {
    mesh.UseTexture(m_texture);
    mesh.AddRect(GetNode().LocalRect(), m_uv, GetColor());
}

} // namespace engine
