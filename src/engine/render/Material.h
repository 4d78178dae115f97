#pragma once

#include "engine/render/Texture.h"

#include <array>

namespace engine {

enum class Shader {
    /// Texture times colour. The cheapest by far: use it, with baked light, for whatever fills the screen.
    Unlit,
    /// Diffuse light and a highlight.
    Lit,
    /// A polished ball. The mesh gives only the radius: the surface is traced for each pixel, so the outline is smooth
    /// at any size. The texture wraps it by longitude and latitude, with its middle at -z and its top at +y.
    Sphere,
};
inline constexpr std::array<std::string_view, 3> kShaderNames = {"unlit", "lit", "sphere"};

enum class Blend { Opaque, Alpha, Additive };

/// How a surface looks.
///
/// Record "material": data with the fields below, all optional. "shader" is "unlit", "lit" or "sphere"; "blend" is
/// "opaque", "alpha" or "additive"; "texture" is an asset's name.
class Material : public Asset {
public:
    static std::shared_ptr<Material> Decode(const AssetRecord& record, AssetResolver& resolver);

    Shader shader = Shader::Unlit;
    /// Only opaque surfaces and spheres hide what is behind them from later drawing.
    Blend blend = Blend::Opaque;
    Color color;
    std::shared_ptr<Texture> texture;
    /// Scale and shift of the texture coordinates.
    Vector2 tiling{1, 1};
    Vector2 offset;
    bool doubleSided = false;
    /// The share of the ambient light that a lit surface takes.
    float ambient = 0.35f;
    /// The strength of highlights and reflections.
    float specular = 0.5f;
    /// The larger, the smaller the highlight.
    float shininess = 40;
    /// The colour of what a sphere lies on, which its lower half mirrors.
    Color ground = Color::Black();
};

} // namespace engine
