/*
 * Holds the GLSL text of the renderer's programs and pairs it into the sources that GlProgram
 * compiles. One pair of surface shaders yields three programs, told apart by their defines, while
 * spheres and edge smoothing have their own. The texts carry no #version or precision lines,
 * because GlProgram puts those in front. Uniform names here must match the strings given to
 * GlProgram::Set, since a misspelt one is ignored without an error.
 */
#include "engine/render/gl/Shaders.h"

namespace engine::shaders {
namespace {

// Textures are stored top row first, hence the flips of v.
constexpr const char* kSurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uLocalToClip;
uniform vec4 uUvRect;
uniform vec4 uColor;
out vec2 vUv;
out vec4 vColor;
#ifdef MASKED
uniform mat4 uWorldToMask;
out vec2 vMask;
#endif
#ifdef LIT
layout(location = 3) in vec3 aNormal;
uniform mat4 uLocalToView;
uniform mat4 uViewToLocal;
uniform float uPerspective;
out vec3 vNormal;
out vec3 vRay;
#endif

void main() {
    vec4 position = vec4(aPosition, 1.0);
    gl_Position = uLocalToClip * position;
    vec2 uv = uUvRect.xy + aUv * uUvRect.zw;
    vUv = vec2(uv.x, 1.0 - uv.y);
    vColor = aColor * uColor;
#ifdef MASKED
    vMask = (uWorldToMask * position).xy;
#endif
#ifdef LIT
    vNormal = normalize(aNormal * mat3(uViewToLocal));
    vRay = mix(vec3(0.0, 0.0, 1.0), (uLocalToView * position).xyz, uPerspective);
#endif
}
)";

// The mask's alpha counts only where vMask lies within 0 to 1 on both axes; elsewhere it is 0. An
// alpha of 0.25 scales the colour by 0.25, or by 0.75 when uMaskInverted is 1, and outside the
// mask the inverted form keeps the colour whole. All four channels are scaled, to keep alpha
// multiplied in; the highlight is multiplied by alpha for the same reason. The lit part turns the
// normal round on back faces, keeps the base of pow above zero, and fades the highlight out below
// a diffuse value of 0.25, so that none appears on the side away from the light.
constexpr const char* kSurfaceFragment = R"(
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 oColor;
#ifdef MASKED
uniform sampler2D uMask;
uniform vec4 uMaskRect;
uniform float uMaskInverted;
in vec2 vMask;
#endif
#ifdef LIT
uniform vec3 uAmbient;
uniform vec3 uLight;
uniform vec3 uTowardsLight;
uniform float uSpecular;
uniform float uShininess;
in vec3 vNormal;
in vec3 vRay;
#endif

void main() {
    vec4 color = texture(uTexture, vUv) * vColor;
#ifdef MASKED
    vec2 uv = uMaskRect.xy + vMask * uMaskRect.zw;
    vec2 inside = step(abs(vMask - 0.5), vec2(0.5));
    color *= abs(uMaskInverted - texture(uMask, vec2(uv.x, 1.0 - uv.y)).a * inside.x * inside.y);
#endif
#ifdef LIT
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    float diffuse = max(dot(normal, uTowardsLight), 0.0);
    float facing = max(dot(normal, normalize(uTowardsLight - normalize(vRay))), 1e-4);
    float highlight = uSpecular * pow(facing, uShininess) * min(diffuse * 4.0, 1.0);
    color.rgb = color.rgb * (uAmbient + uLight * diffuse) + uLight * (highlight * color.a);
#endif
    oColor = color;
}
)";

// A square that faces the eye and just covers the sphere. All of it is in view space.
constexpr const char* kSphereVertex = R"(
uniform mat4 uProjection;
uniform vec3 uCenter;
uniform float uRadius;
uniform float uPixel; // A pixel's width, in radii.
uniform float uPerspective;
out vec3 vPosition;

void main() {
    vec3 ahead = normalize(mix(vec3(0.0, 0.0, 1.0), uCenter, uPerspective));
    vec3 right = normalize(vec3(ahead.z, 0.0, -ahead.x));
    float sine2 = uPerspective * uRadius * uRadius / max(dot(uCenter, uCenter), 1e-9);
    float reach = uRadius * (inversesqrt(max(1.0 - sine2, 0.01)) + uPixel);
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0;
    vPosition = uCenter + (right * corner.x + cross(ahead, right) * corner.y) * reach;
    gl_Position = uProjection * vec4(vPosition, 1.0);
}
)";

// Light is added up in linear space, with a square standing in for the display's curve.
constexpr const char* kSphereFragment = R"(
uniform sampler2D uTexture;
uniform mat4 uProjection;
uniform mat4 uViewToLocal;
uniform vec3 uCenter;
uniform float uRadius;
uniform float uPixel;
uniform float uPerspective;
uniform vec4 uColor;
uniform vec3 uGround;
uniform vec3 uUp;
uniform vec3 uAmbient;
uniform vec3 uLight;
uniform vec3 uTowardsLight;
uniform float uSpecular;
uniform float uShininess;
uniform int uSamples;
in vec3 vPosition;
out vec4 oColor;

const float kPi = 3.14159265;
const vec2 kSamples[4] = vec2[](vec2(0.11, 0.33), vec2(0.33, -0.11), vec2(-0.11, -0.33), vec2(-0.33, 0.11));

// The normal where a ray meets the sphere, given how far it passes from the centre; the outline's for a miss.
vec3 NormalAt(vec3 miss, vec3 ray) {
    miss *= min(1.0, 0.999 * inversesqrt(max(dot(miss, miss), 1e-9)));
    return miss - ray * sqrt(1.0 - dot(miss, miss));
}

vec3 Paint(vec3 normal, float facing) {
    vec3 local = normalize(mat3(uViewToLocal) * normal);
    vec2 uv = vec2(0.5 + atan(local.x, -local.z) / (2.0 * kPi), acos(clamp(local.y, -1.0, 1.0)) / kPi);
    float texels = float(textureSize(uTexture, 0).x) / (2.0 * kPi) * uPixel * inversesqrt(max(facing, 0.1));
    return textureLod(uTexture, uv, log2(texels) - (uSamples > 1 ? 1.5 : 0.3)).rgb * uColor.rgb;
}

// What the lacquer mirrors: a round lamp with a halo, a faint second lamp opposite, a dim room and the ground.
vec3 Surroundings(vec3 direction) {
    float height = dot(direction, uUp);
    float offLamp = (1.0 - dot(direction, uTowardsLight)) * uShininess;
    float offFill = (1.0 - dot(direction, normalize(uUp * 0.9 - uTowardsLight))) * uShininess;
    float lamps = 26.0 * (1.0 - smoothstep(0.75, 1.3, offLamp)) + 3.0 * exp(-0.16 * offLamp) +
                  1.1 * (1.0 - smoothstep(0.0, 7.0, offFill));
    return mix(uGround * uGround * 0.8, uAmbient * 0.5, smoothstep(-0.25, 0.2, height)) + uLight * lamps;
}

vec3 Shade(vec3 normal, vec3 ray) {
    float facing = clamp(-dot(normal, ray), 0.0, 1.0);
    vec3 paint = Paint(normal, facing);
    paint *= paint;

    // Resin lets light in, which carries it a little past the shadow's edge.
    float diffuse = max((dot(normal, uTowardsLight) + 0.2) / 1.2, 0.0);
    float sky = 0.5 + 0.5 * dot(normal, uUp);
    vec3 light = uLight * (0.66 * diffuse) + uAmbient * (sky * sky) + uGround * uGround * (0.3 - 0.3 * sky);

    float grazing = (1.0 - facing) * (1.0 - facing);
    float mirror = uSpecular * (0.08 + 0.6 * grazing * grazing);
    vec3 color = paint * light * (1.0 - mirror) + Surroundings(reflect(ray, normal)) * mirror;
    return sqrt(min(color, 1.0));
}

void main() {
    vec3 ray = normalize(mix(vec3(0.0, 0.0, 1.0), vPosition, uPerspective));
    vec3 offset = (vPosition - uCenter) / uRadius;
    vec3 miss = offset - ray * dot(offset, ray);
    float coverage = clamp((1.0 - length(miss)) / uPixel + 0.5, 0.0, 1.0);
    if (coverage == 0.0)
        discard;

    vec3 color = vec3(0.0);
    for (int i = 0; i < uSamples; ++i) {
        vec3 shift = vec3(kSamples[i] * (uSamples > 1 ? uPixel : 0.0), 0.0);
        color += Shade(NormalAt(miss + shift - ray * dot(shift, ray), ray), ray);
    }
    oColor = vec4(color / float(uSamples), 1.0) * (coverage * uColor.a);

    vec4 surface = uProjection * vec4(uCenter + NormalAt(miss, ray) * uRadius, 1.0);
    gl_FragDepth = 0.5 + 0.5 * surface.z / surface.w;
}
)";

// Covers the viewport without any vertex buffer. Vertex numbers 0 to 3 give the corners (-1, -1),
// (1, -1), (-1, 1) and (1, 1), which is the order a triangle strip needs; the sphere's square
// takes its corners the same way.
constexpr const char* kViewportVertex = R"(
void main() {
    gl_Position = vec4(vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Finds the stair step that a pixel lies on, and blends across it by the pixel's place along that step.
constexpr const char* kEdgeSmoothingFragment = R"(
uniform sampler2D uTexture;
uniform vec2 uTexel;
uniform int uSteps;
out vec4 oColor;

const float kLeastContrast = 0.08;

float Luma(vec2 pixel) {
    return dot(textureLod(uTexture, pixel * uTexel, 0.0).rgb, vec3(0.299, 0.587, 0.114));
}

// The distance to the end of the step, and how the brightness differs there.
vec2 FollowEdge(vec2 start, vec2 along, float level, float tolerance) {
    for (int i = 1; i <= uSteps; ++i) {
        float difference = Luma(start + along * float(i)) - level;
        if (abs(difference) > tolerance)
            return vec2(float(i) - 0.5, difference);
    }
    return vec2(uSteps, 0.0);
}

void main() {
    vec2 pixel = gl_FragCoord.xy;
    float own = Luma(pixel);
    vec2 across = vec2(0.0);
    float contrast = 0.0;
    for (int i = 0; i < 4; ++i) {
        vec2 side = vec2(i & 1, 1 - (i & 1)) * (i < 2 ? 1.0 : -1.0);
        // Averaged with the neighbours along the edge, so that the long side of a step wins over its end.
        float difference = Luma(pixel + side) - own;
        float weight = abs(Luma(pixel + side + side.yx) + Luma(pixel + side - side.yx) - Luma(pixel + side.yx) -
                           Luma(pixel - side.yx) + 2.0 * difference);
        if (abs(difference) > kLeastContrast && weight > contrast) {
            contrast = weight;
            across = side;
        }
    }
    if (contrast == 0.0)
        discard;

    float other = Luma(pixel + across);
    float level = 0.5 * (own + other);
    float tolerance = 0.25 * abs(own - other);
    vec2 ahead = FollowEdge(pixel + across * 0.5, across.yx, level, tolerance);
    vec2 behind = FollowEdge(pixel + across * 0.5, -across.yx, level, tolerance);
    vec2 nearer = ahead.x < behind.x ? ahead : behind;
    float shift = nearer.y * (own - level) < 0.0 ? 0.5 - nearer.x / (ahead.x + behind.x) : 0.0;
    oColor = textureLod(uTexture, (pixel + across * shift) * uTexel, 0.0);
}
)";

} // namespace

// Shaders.h must stay included here: its extern declarations give these constants external
// linkage, which a const at namespace scope lacks by default. Without a define, both the mask and
// the light drop out of the text.
const ShaderSource kUnlit{kSurfaceVertex, kSurfaceFragment};
// uWorldToMask multiplies aPosition as it stands, with no step from local to world space between,
// so the vertices or the matrix must already allow for the mesh's own transform.
const ShaderSource kMasked{kSurfaceVertex, kSurfaceFragment, "#define MASKED\n"};
// This variant reads the normal at location 3, which the others don't declare. The normal stands
// to the left of the view-to-local matrix, which amounts to the inverse transpose of local-to-view
// and keeps it perpendicular to the surface under uneven scaling.
const ShaderSource kLit{kSurfaceVertex, kSurfaceFragment, "#define LIT\n"};
const ShaderSource kSphere{kSphereVertex, kSphereFragment};
// Reads the picture through uTexture, which must be a copy and not the buffer being drawn. Pixels
// without enough contrast are discarded and keep what was drawn. The search runs half a pixel
// across, where linear filtering averages both sides, so a change there marks the step's end. With
// ends at 1.5 and 5.5 the shift is 0.5 - 1.5 / 7, about 0.29, which mixes in that share of the
// neighbour. It stays 0 if the nearer end turns towards the pixel's own brightness, or if no end
// is found within uSteps.
const ShaderSource kEdgeSmoothing{kViewportVertex, kEdgeSmoothingFragment};

} // namespace engine::shaders
