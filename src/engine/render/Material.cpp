/*
 * Builds a Material from the data of its record, with a default for each field that is absent.
 */
#include "engine/render/Material.h"

namespace engine {

std::shared_ptr<Material> Material::Decode(const AssetRecord& record, AssetResolver& resolver) {
    const Data& data = record.data;
    // A new field has to be listed here as well as read below.
    data.AllowOnly({"shader", "blend", "color", "texture", "tiling", "offset", "doubleSided", "ambient", "specular",
                    "shininess", "ground"});
    auto material = std::make_shared<Material>();
    // The position in the list becomes the enum's value, so kShaderNames must keep the order of
    // Shader; the blend names below must likewise follow Blend.
    material->shader =
        static_cast<Shader>(data.Get("shader", "unlit").AsChoice({kShaderNames.begin(), kShaderNames.end()}));
    material->blend = static_cast<Blend>(data.Get("blend", "opaque").AsChoice({"opaque", "alpha", "additive"}));
    material->color = data.Get("color", "#ffffff").AsColor();
    if (const Data* texture = data.Find("texture"))
        material->texture = resolver.Require<Texture>(texture->AsText());
    material->tiling = data.Get("tiling", 1).AsVector2();
    material->offset = data.Get("offset", 0).AsVector2();
    material->doubleSided = data.Get("doubleSided", false).AsBool();
    // The defaults of these three come from the member initialisers, so they are stated in one
    // place.
    material->ambient = data.Get("ambient", material->ambient).AsFloat();
    material->specular = data.Get("specular", material->specular).AsFloat();
    material->shininess = data.Get("shininess", material->shininess).AsFloat();
    material->ground = data.Get("ground", "#000000").AsColor();
    return material;
}

} // namespace engine
